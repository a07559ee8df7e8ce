/*
 * Turns a script's text into steps and runs them on a driver. The constructor checks each line
 * against the command table, so a misspelt command fails before anything is played. Play then runs
 * the steps in order and looks through the game's log after each. AtLine wraps both stages, to put
 * the script's name and line in front of whatever went wrong.
 */
#include "tools/drive/script.h"

#include <fmt/core.h>

#include "engine/base/text.h"

namespace drive {
namespace {

constexpr std::string_view kOptionsMark = "# options:";

// Splits tap "Buy now" 2 into three words: tap, Buy now and 2. A # starts a comment only where a
// word would begin, so a#b is one word, and so is "#3" in quotes.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    while (!(line = engine::Trim(line)).empty() && !line.starts_with('#')) {
        const bool quoted = line.starts_with('"');
        if (quoted) line.remove_prefix(1);
        const size_t end = line.find_first_of(quoted ? "\"" : " \t");
        if (quoted && end == line.npos) throw Failure("A quote is not closed.");
        words.emplace_back(line.substr(0, end));
        line.remove_prefix(end == line.npos ? line.size() : end + 1);
    }
    return words;
}

}  // namespace

template <class Work>
void Script::AtLine(int line, Work work) const {
    try {
        work();
    } catch (const std::exception& failure) {
        throw Failure(fmt::format("{}: line {}: {}", m_Name, line, failure.what()));
    }
}

Script::Script(std::string_view text, std::string name) : m_Name(std::move(name)) {
    for (const std::string_view line : engine::Split(text, '\n'))
        AtLine(++m_LineCount, [&] { Read(line); });
}

void Script::Read(std::string_view line) {
    // The mark must stand at the very start of the line, and a later such line replaces an earlier
    // one. As it begins with #, the line gives no words below and adds no step.
    if (line.starts_with(kOptionsMark)) m_Options = Words(line.substr(kOptionsMark.size()));
    const std::vector<std::string> words = Words(line);
    if (words.empty()) return;

    const auto found = Command::All().find(words[0]);
    if (found == Command::All().end()) throw Failure("There is no command '" + words[0] + "'.");
    const Command& command = found->second;
    if (!command.Takes(words.size() - 1)) throw Failure(fmt::format("Usage: {}", command.usage));
    // The step points into the command table, which must therefore outlive the script and its
    // copies.
    m_Steps.push_back({m_LineCount, &command, {{words.begin() + 1, words.end()}}});
}

size_t Script::IndexOf(std::string_view line) const {
    const std::vector<std::string> words = Words(line);
    for (size_t i = 0; i < m_Steps.size(); ++i) {
        const Step& step = m_Steps[i];
        const std::string_view usage = step.command->usage;
        // A step does not keep its command's name, so that is taken from the usage: "monkey
        // SECONDS" gives "monkey". Words are compared after splitting, so extra blanks or quotes
        // make no difference.
        if (!words.empty() && usage.substr(0, usage.find(' ')) == words[0] &&
            std::ranges::equal(step.arguments, std::span(words).subspan(1)))
            return i;
    }
    throw Failure(fmt::format("{} has no line '{}'.", m_Name, line));
}

Script Script::From(std::string_view line) const {
    Script part = *this;
    // The steps that stay keep their line numbers, so a failure in a part still names the line in
    // the whole script.
    part.m_Steps.erase(part.m_Steps.begin(), part.m_Steps.begin() + IndexOf(line));
    return part;
}

Script Script::Before(std::string_view line) const {
    Script part = *this;
    part.m_Steps.resize(IndexOf(line));
    return part;
}

void Script::Play(Driver& driver) const {
    for (size_t i = 0; i < m_Steps.size(); ++i) {
        const Step& step = m_Steps[i];
        AtLine(step.line, [&] {
            step.command->run(driver, step.arguments);
            CheckLog(driver, i + 1);
        });
    }
}

void Script::PlayToTheEnd(Driver& driver) const {
    Play(driver);
    driver.Quit();
    // No steps are left to excuse an error by now, so any that the game logs while quitting fails,
    // under the script's last line.
    AtLine(m_LineCount, [&] { CheckLog(driver, m_Steps.size()); });
}

// An error passes when a step from nextStep on is an expect-log whose argument occurs in it:
// expect-log "sprite" lets "Missing sprite bolt" through until that step is reached.
void Script::CheckLog(const Driver& driver, size_t nextStep) const {
    for (const std::string& error : driver.Errors()) {
        const auto expects = [&error](const Step& step) {
            return step.command == &Command::All().at("expect-log") &&
                   engine::Contains(error, step.arguments[0]);
        };
        if (std::ranges::none_of(std::span(m_Steps).subspan(nextStep), expects))
            throw Failure("The game logged an error: " + error);
    }
}

}  // namespace drive

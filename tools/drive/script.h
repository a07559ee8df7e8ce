#pragma once

#include "tools/drive/command.h"

namespace drive {

/// Commands, one to a line. A word with blanks goes in double quotes, and a word that starts with
/// # starts a comment. Both the constructor and Play throw Failure, naming the line.
class Script {
public:
    /// Checks that every command is known and has its arguments.
    explicit Script(std::string_view text, std::string name = "script");

    /// Stops at a command that fails, or during which an error is logged that no `expect-log`
    /// further down names.
    void Play(Driver& driver) const;

    /// Plays it and quits the game, which must log no error either.
    void PlayToTheEnd(Driver& driver) const;

    /// The words of its "# options: ..." line: the command line that it is meant to be played with.
    const std::vector<std::string>& Options() const { return m_Options; }

    /// The part from its first step that is `line` (a command and its arguments, as written), or
    /// the part before it. Both throw Failure when there is no such step.
    Script From(std::string_view line) const;
    Script Before(std::string_view line) const;

private:
    struct Step {
        int line = 0;
        const Command* command = nullptr;
        Arguments arguments;
    };

    void Read(std::string_view line);
    size_t IndexOf(std::string_view line) const;
    void CheckLog(const Driver& driver, size_t nextStep) const;
    template <class Work>
    void AtLine(int line, Work work) const;

    std::string m_Name;
    int m_LineCount = 0;
    std::vector<Step> m_Steps;
    std::vector<std::string> m_Options;
};

}  // namespace drive

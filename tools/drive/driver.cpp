/*
 * Runs the game frame by frame and plays it through posted input. Pointer and key methods post an
 * event and then call Frames, so the game has handled it when they return. Waiting counts frames
 * of the virtual clock, not time on the machine. Nodes are looked up by name among those shown,
 * and log lines gather in m_Log, where ExpectLog and Errors read them even after Quit.
 */
#include "tools/drive/driver.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/base/screen.h"
#include "engine/base/text.h"
#include "engine/host/offscreen_display.h"
#include "engine/input/input.h"
#include "tools/drive/sight.h"

namespace drive {

using namespace engine;

namespace {

constexpr double kTapSeconds = 0.05;

/// So that "1" is not found in "12" or in "1.5K".
bool HasWords(std::string_view text, std::string_view words) {
    // Outside the text this gives a blank. That covers i - 1 at the start too, where the unsigned
    // index wraps round to a huge number.
    const auto at = [text](size_t i) { return i < text.size() ? text[i] : ' '; };
    const auto inWord = [&](size_t i) {
        return std::isalnum(static_cast<unsigned char>(at(i))) ||
               (at(i) == '.' && IsDigit(at(i - 1)) && IsDigit(at(i + 1)));
    };
    // A match must not begin or end inside a word. In "1.5K" the match of "1" ends before a dot
    // between two digits, which counts as part of the word, so it is refused; in "Level 1." it
    // holds.
    const auto splitsWord = [&](size_t i) { return inWord(i - 1) && inWord(i); };
    for (size_t i = text.find(words); i != text.npos; i = text.find(words, i + 1))
        if (!splitsWord(i) && !splitsWord(i + words.size())) return true;
    return false;
}

std::vector<Node*> RequireShown(std::string_view name) {
    std::vector<Node*> found = FindShown(name);
    if (found.empty()) throw Failure(fmt::format("'{}' is not shown.", name));
    return found;
}

}  // namespace

// `chance` is declared before m_Setup, so the seed is read before `setup` is moved away.
Driver::Driver(Setup setup) : chance(~setup.launch.seed), m_Setup(std::move(setup)) {
    LaunchOptions& launch = m_Setup.launch;
    if (m_Setup.frameRate < 1) throw Failure("The frame rate must be at least 1.");
    if (launch.dataDir.empty()) launch.dataDir = m_FreshFolder.emplace().Path();
    if (launch.assetDir.empty()) launch.assetDir = DefaultAssetDir();
    // Connected before the host exists, so that messages from the game's start are caught as well.
    Console::Written().Connect(this, &Driver::OnLogged);

    auto clock = m_Setup.realTime
                     ? VirtualClock::KeptToRealTime(m_Setup.frameRate)
                     : std::make_unique<VirtualClock>(m_Setup.frameRate, m_Setup.wallMs);
    // The host takes over the clock, so this pointer is good for as long as the host lives.
    m_Clock = clock.get();
    auto display = std::make_unique<OffscreenDisplay>(m_Setup.size.width, m_Setup.size.height);
    m_Host = std::make_unique<Host>(launch, Devices{std::move(clock), std::move(display)});
    m_Host->LoadStartScene();
    Frames();
}

Driver::~Driver() { Quit(); }

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // Comes before the host's frame, so that input posted by a listener counts in this same
        // frame.
        beforeFrame.Emit();
        m_Host->Frame();
        if (!m_Host->FailureReason().empty()) throw Failure(m_Host->FailureReason());
    }
}

// Rounds to whole frames: at 60 a second, 0.3 s is 18 frames and 0.005 s is none. Negative times
// give 0, and the cap keeps the result within an int.
int Driver::FramesIn(double seconds) const {
    return static_cast<int>(std::clamp(std::round(seconds * m_Setup.frameRate), 0.0, 2e9));
}

void Driver::Wait(double seconds) { Frames(FramesIn(seconds)); }

bool Driver::WaitUntil(const std::function<bool()>& done, double seconds) {
    // Tests before the first frame and again after the last, so 0 seconds still means one look.
    for (int left = FramesIn(seconds); !done(); --left) {
        if (left == 0) return false;
        Frames();
    }
    return true;
}

Node& Driver::WaitFor(std::string_view name, double seconds) {
    if (!WaitUntil([&] { return Shows(name); }, seconds))
        throw Failure(fmt::format("'{}' is still not shown after {} s.", name, seconds));
    return Find(name);
}

// A refused call throws before the pause, so the game is left as it was. The pointer counts as up
// afterwards, and the next Press is a new PointerDown instead of a move. Going back shifts just
// the wall clock.
void Driver::Away(double seconds) {
    if (seconds < 0 && m_Clock->IsKeptToRealTime())
        throw Failure("On real time the date is the machine's, and cannot be set back.");
    m_Host->SetPaused(true);
    m_Pressed = false;
    if (seconds >= 0)
        m_Clock->Skip(seconds);
    else
        m_Clock->ShiftWall(seconds);
    m_Host->SetPaused(false);
    Frames();
}

// For a covered node this falls back to its centre, provided that lies on the screen; what covers
// it then gets the input.
Vec2 Driver::AimAt(const Node& node) const {
    if (const std::optional<Vec2> exposed = ExposedPoint(node)) return *exposed;
    const std::optional<Rect> place = PlaceOf(node);
    if (!place || !Rect{{}, Screen::Size()}.Contains(place->Center()))
        throw Failure(fmt::format("'{}' is not on the screen.", node.Path()));
    return place->Center();
}

bool Driver::Tap(std::string_view name) {
    const Node& node = Find(name);
    // Asked before the tap, which may itself cover, move or remove the node.
    const bool exposed = ExposedPoint(node).has_value();
    Tap(AimAt(node));
    return exposed;
}

void Driver::Tap(Vec2 point) {
    // Lifts a pointer that is still down, as Press would otherwise drag it to the new point.
    Release();
    Press(point);
    Wait(kTapSeconds);
    Release();
}

void Driver::Drag(std::string_view from, std::string_view to) {
    // Both points are fixed before the pointer goes down, so a target that moves during the drag
    // is not followed.
    Drag(AimAt(Find(from)), AimAt(Find(to)));
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    Release();
    Press(from);
    // One step per frame: 0.3 s at 60 frames a second makes 18, of which 17 are interpolated and
    // the last lands exactly on `to`. With a single step the pointer jumps there.
    const int steps = std::max(FramesIn(seconds), 1);
    for (int step = 1; step < steps; ++step)
        Press(Lerp(from, to, static_cast<float>(step) / steps));
    Press(to);
    Wait(2 * kTapSeconds);  // Comes to rest, so that nothing is flung.
    Release();
}

void Driver::Press(Vec2 point) {
    m_Pointer = point;
    Input::Post(std::exchange(m_Pressed, true) ? InputEvent::PointerMove(point)
                                               : InputEvent::PointerDown(point));
    Frames();
}

void Driver::Release() {
    if (!std::exchange(m_Pressed, false)) return;
    Input::Post(InputEvent::PointerUp(m_Pointer));
    Frames();
}

void Driver::PressKey(Key key) {
    // Down and up get a frame each, so the game sees the key held for one frame.
    for (const InputEvent& event : {InputEvent::KeyDown(key), InputEvent::KeyUp(key)}) {
        Input::Post(event);
        Frames();
    }
}

void Driver::Type(std::string_view text) {
    Input::Post(InputEvent::Text(std::string(text)));
    Frames();
}

Node& Driver::Find(std::string_view name) const {
    const std::vector<Node*> found = RequireShown(name);
    // A single match is returned even if it is covered; exposure just decides between several.
    for (Node* node : found)
        if (found.size() == 1 || ExposedPoint(*node)) return *node;
    return *found.front();
}

bool Driver::Shows(std::string_view name) const { return !FindShown(name).empty(); }

void Driver::Expect(std::string_view name, std::string_view text) const {
    std::vector<std::string> seen;
    // Texts from all the shown nodes of that name are pooled, and one match among them is enough.
    for (Node* node : RequireShown(name))
        for (std::string& one : TextsOf(*node)) seen.push_back(std::move(one));
    if (text.empty() || std::ranges::any_of(seen, [&](auto& one) { return HasWords(one, text); }))
        return;
    throw Failure(fmt::format(R"('{}' says "{}", not "{}".)", name, Join(seen, R"(", ")"), text));
}

void Driver::ExpectNo(std::string_view name) const {
    if (Shows(name)) throw Failure(fmt::format("'{}' is shown.", Find(name).Path()));
}

std::string Driver::Screenshot(std::string_view file) {
    const std::string path = std::filesystem::path(m_Setup.outDir) / file;
    m_Host->GetDevices().display->SaveScreenshot(path);
    return path;
}

void Driver::OnLogged(Severity severity, std::string_view text) {
    m_Log.push_back({severity, std::string(text)});
}

void Driver::ExpectLog(std::string_view text) {
    // Flushed first, so that messages still waiting are in m_Log. Then each line with the text is
    // erased, whatever its severity, which also keeps an expected error out of Errors.
    Console::Flush();
    if (std::erase_if(m_Log, [text](const LogLine& line) { return Contains(line.text, text); }) ==
        0)
        throw Failure(fmt::format(R"("{}" was not logged.)", text));
}

// Call ExpectLog for lesser messages before this, since they are gone afterwards.
void Driver::ForgetLog() {
    std::erase_if(m_Log, [](const LogLine& line) { return line.severity < Severity::Error; });
}

std::vector<std::string> Driver::Errors() const {
    std::vector<std::string> errors;
    for (const LogLine& line : m_Log)
        if (line.severity >= Severity::Error) errors.push_back(line.text);
    return errors;
}

}  // namespace drive

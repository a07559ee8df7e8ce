#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/options.h"
#include "engine/base/clock.h"
#include "engine/base/console.h"
#include "engine/base/random.h"
#include "engine/host/host.h"
#include "engine/input/key.h"
#include "engine/scene/node.h"
#include "tools/drive/fresh_folder.h"

namespace drive {

/// An action that could not be done, or a check that did not hold.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Setup {
    /// Without a data folder the game gets a fresh one, which goes with the driver. Without an
    /// asset folder it gets the built assets.
    engine::LaunchOptions launch;
    app::WindowSize size;
    int frameRate = 60;
    std::string outDir = ".";  ///< Where screenshots go.
    /// What the wall clock reads at the start, in milliseconds since 1970 UTC.
    int64_t wallMs = engine::VirtualClock::kDefaultWallMs;
    /// Instead, from the machine's time of day and never faster than real time, so that what the
    /// game stores in a player's folder is true. Time away then takes as long, and the date cannot
    /// be set back.
    bool realTime = false;
};

/// Starts the real game off screen on the virtual clock, and plays it as a player does: through
/// pointer and key events only. Nodes are named as FindShown takes them, and points are screen
/// pixels from the bottom left. Whatever fails throws Failure.
///
///     drive::Driver game;
///     game.WaitFor("MenuForm");
///     game.Tap("BtnShop");
///     game.Expect("ShopForm/TexShop", "Shop");
class Driver : public engine::Object {
public:
    static constexpr double kPatience = 20;  ///< Seconds.

    explicit Driver(Setup setup = {});
    ~Driver() override;

    /// Ends the game as closing its window does. Only the log can be asked about afterwards.
    void Quit() { m_Host.reset(); }

    // Time

    void Frames(int count = 1);
    void Wait(double seconds);
    /// False when `done` still does not hold after `seconds`.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& done, double seconds = kPatience);
    engine::Node& WaitFor(std::string_view name, double seconds = kPatience);
    /// Pauses the application, lets time pass and resumes. Negative time sets the date back, except
    /// on real time.
    void Away(double seconds);
    /// The clock of the run. Its wall clock can be set while the game is in front.
    engine::VirtualClock& Clock() { return *m_Clock; }

    // Input. Each lets the game see what it did before it returns.

    /// A covered node is not hit: the tap lands on its cover, and the result is false.
    bool Tap(std::string_view name);
    void Tap(engine::Vec2 point);
    void Drag(std::string_view from, std::string_view to);
    void Drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.3);
    /// Puts the pointer down; if it is down already, moves it.
    void Press(engine::Vec2 point);
    void Release();
    void PressKey(engine::Key key);
    void Type(std::string_view text);

    // Looking

    /// Of several nodes of that name, the first that is not covered, or else the first.
    engine::Node& Find(std::string_view name) const;
    bool Shows(std::string_view name) const;
    /// Some text on or below a node of that name has `text` in it, as whole words and numbers.
    void Expect(std::string_view name, std::string_view text = {}) const;
    void ExpectNo(std::string_view name) const;
    /// Draws the game as it is now into a PNG file in the out folder, and returns its path.
    std::string Screenshot(std::string_view file);

    // The log

    /// Something with `text` in it was logged. It is forgotten, so it neither counts again nor as
    /// an error.
    void ExpectLog(std::string_view text);
    /// The errors and exceptions that were logged and not expected.
    std::vector<std::string> Errors() const;
    /// Drops all but those, which keeps a long run small.
    void ForgetLog();

    const Setup& GetSetup() const { return m_Setup; }
    engine::Host& GetHost() const { return *m_Host; }

    /// For those who play by themselves: they may post input, but not run frames.
    engine::Signal<> beforeFrame;
    /// Follows from the seed, and leaves the game's own chance alone.
    engine::Random chance;

private:
    struct LogLine {
        engine::Severity severity;
        std::string text;
    };

    void OnLogged(engine::Severity severity, std::string_view text);
    int FramesIn(double seconds) const;
    engine::Vec2 AimAt(const engine::Node& node) const;

    Setup m_Setup;
    std::optional<FreshFolder> m_FreshFolder;
    std::vector<LogLine> m_Log;
    engine::VirtualClock* m_Clock = nullptr;
    std::unique_ptr<engine::Host> m_Host;
    engine::Vec2 m_Pointer{};
    bool m_Pressed = false;
};

}  // namespace drive

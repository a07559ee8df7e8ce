#pragma once

#include <string>

#include "engine/base/signal.h"
#include "engine/host/language.h"

namespace engine {

class Node;

enum class Platform { Android, IPhone, Windows, WindowsEditor, Other };

enum class Reachability { NotReachable, CarrierData, LocalNetwork };

/// How this run was started.
struct LaunchOptions {
    std::string dataDir;   ///< Writable. Empty keeps the preferences in memory only.
    std::string assetDir;  ///< The built assets. Empty runs without any.
    Language language = Language::English;
    uint64_t seed = 1;
    std::string scene;      ///< A development scene to enter once the game is up.
    bool debugger = false;  ///< Open the in-game debugger, also in a release build.
    /// Write the whole log to kLogFile in the data folder, and keep the last run's beside it.
    bool keepLog = false;

    static constexpr const char* kLogFile = "corvane.log";
    static constexpr const char* kPreviousLogFile = "corvane.previous.log";
};

/// Facts about the running program, and requests to its host.
class Application {
public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleep = -2;

    static const LaunchOptions& Options();
    static std::string_view Version();
    static const std::string& Product();
    static const std::string& Company();
    static const std::string& Identifier();

    /// The folder of the bundles that came with the game, and the folders for what it keeps and
    /// for what it could do without.
    static std::string ShippedDataPath();
    static const std::string& DataPath() { return Options().dataDir; }
    static std::string CachePath();

    /// A phone, wherever it runs: that is the platform the game is written for.
    static Platform GetPlatform() { return Platform::Android; }
    static std::string_view DeviceModel() { return "Desktop"; }
    static Language SystemLanguage() { return Options().language; }
    static bool IsDevelopmentBuild();

    /// From this machine's network interfaces; nothing is sent to find out.
    static Reachability InternetReachability();

    static bool IsPaused();

    /// From the end of this frame until `front` is destroyed, the application is paused behind that
    /// node, as behind another program's screen. The components on and below it still get their
    /// updates, time and input, and frames are drawn; routines, tweens and sound all wait.
    static void PauseBehind(Node& front);

    /// These take effect at the end of the frame. A restart destroys every node, resets the game's
    /// statics and loads the start scene again.
    static void Quit();
    static void Restart();
    /// Quits for a fault that the game cannot go on from: the program ends with `reason` as its
    /// error and a status that is not 0.
    static void Fail(std::string reason);

    static int& targetFrameRate;   ///< 0 or less is no limit.
    static bool& runInBackground;  ///< Whether frames go on while another window has the focus.
    static int& sleepTimeout;      ///< kNeverSleep or kSystemSleep.
    static Signal<>& memoryIsLow;
};

}  // namespace engine

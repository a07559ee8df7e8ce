/*
 * Gives the game one static front for facts and requests. Launch options, project settings,
 * pausing and quitting are passed on to the current Host, so those calls need a living one; the
 * data paths are built from its options. The frame rate and its neighbours are statics that the
 * host or the game may change at any time.
 */
#include "engine/host/application.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "engine/base/statics.h"
#include "engine/host/host.h"

namespace engine {

int& Application::targetFrameRate = EngineStatic<int>(60);
bool& Application::runInBackground = EngineStatic<bool>(true);
int& Application::sleepTimeout = EngineStatic<int>(kSystemSleep);
// This belongs to the game's statics, which the host resets at a restart.
Signal<>& Application::memoryIsLow = GameStatic<Signal<>>();

const LaunchOptions& Application::Options() { return Host::Current().Options(); }
std::string_view Application::Version() { return CORVANE_VERSION; }
const std::string& Application::Product() { return Host::Current().Settings().product; }
const std::string& Application::Company() { return Host::Current().Settings().company; }
const std::string& Application::Identifier() { return Host::Current().Settings().identifier; }
std::string Application::ShippedDataPath() { return Options().assetDir + "/bundles"; }
std::string Application::CachePath() { return DataPath() + "/cache"; }

bool Application::IsDevelopmentBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

Reachability Application::InternetReachability() {
    ifaddrs* interfaces = nullptr;
    // A failed query counts as no network, and leaves no list to free.
    if (getifaddrs(&interfaces) != 0) return Reachability::NotReachable;
    bool connected = false;
    // The mask keeps both flags and the comparison wants running alone: a loopback interface has
    // both set and does not count, a running network card does.
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next)
        connected |= (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    freeifaddrs(interfaces);
    return connected ? Reachability::LocalNetwork : Reachability::NotReachable;
}

bool Application::IsPaused() { return Host::Current().IsPaused(); }
void Application::PauseBehind(Node& front) { Host::Current().PauseBehind(front); }
void Application::Quit() { Host::Current().RequestQuit(); }
void Application::Restart() { Host::Current().RequestRestart(); }
void Application::Fail(std::string reason) { Host::Current().Fail(std::move(reason)); }

}  // namespace engine

/*
 * Drives the engine from start to end. The constructor readies clock, seed, saved store and assets
 * in that order, and Run then repeats Frame until something asks to quit. A frame polls the
 * display, then simulates and presents, runs only the node in front, or does neither while the
 * host is away; pause and restart requests are settled at its end. Ending announces the quit,
 * unloads the game and resets the statics in two stages, the game's and then the engine's.
 */
#include "engine/host/host.h"

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <utility>

#include "engine/animation/tween.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_loader.h"
#include "engine/audio/audio_source.h"
#include "engine/base/console.h"
#include "engine/base/random.h"
#include "engine/base/statics.h"
#include "engine/base/time.h"
#include "engine/host/preference_file_layer.h"
#include "engine/host/preferences.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/texture.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/routines.h"

namespace engine {
namespace {

constexpr int kPollsPerSecondWhilePaused = 10;

/// Freed blocks of this size go back to the system. Left to itself, the allocator raises the limit
/// with the first large picture, and then keeps what decoding every later one took.
constexpr int kLargeBlockBytes = 192 * 1024;

Host*& current = EngineStatic<Host*>();
volatile std::sig_atomic_t quitSignalled = 0;

}  // namespace

// As a finished member this is destroyed even when the constructor throws later. Its place after
// the devices and before the settings means that the statics go back while the devices still
// exist.
Host::Cleanup::~Cleanup() { ResetStatics(Lifetime::Engine); }

void Host::PrepareProcess() {
    // Each open takes the lowest free number; those below 3 stay open for the whole run.
    int null = -1;
    // With 1 alone closed, the first open returns 1 and keeps it; the next returns 3, which ends
    // the loop and is closed below.
    while ((null = open("/dev/null", O_RDWR)) >= 0 && null <= STDERR_FILENO) {
    }
    if (null >= 0) close(null);
    InstallPreferenceFileLayer();
}

Host::Host(LaunchOptions options, Devices devices)
    : m_Options(std::move(options)), m_Devices(std::move(devices)) {
    PrepareProcess();
    current = this;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    Time::Start(*m_Devices.clock);
    Random::SeedAll(m_Options.seed);
    if (const std::string& folder = m_Options.dataDir; !folder.empty()) {
        // Only the game that has the folder may start its log anew, and then the log tells what
        // was found in the store.
        Preferences::Take(folder);
        if (m_Options.keepLog)
            Console::KeepIn(folder + "/" + LaunchOptions::kLogFile,
                            folder + "/" + LaunchOptions::kPreviousLogFile);
        Preferences::Load();
    }
    Texture::sharpestScale = m_Devices.display->LargestScreenScale();
    if (!m_Options.assetDir.empty())
        Resources::Open(m_Options.assetDir + "/" + Resources::kFileName);
    m_Settings = Resources::Load<ProjectSettings>(ProjectSettings::kName);
    // Assets without settings, or no assets at all, run on the defaults, so Settings() can
    // dereference the pointer.
    if (!m_Settings) m_Settings = std::make_shared<ProjectSettings>();
    m_Settings->NameLayers();
}

Host::~Host() {
    Lifecycle::AnnounceQuit();
    // Stores what components wrote on the announcement; the commit after EndGame takes what is
    // written while nodes are destroyed.
    Preferences::Commit();
    EndGame();
    Preferences::Commit();
    Console::Flush();
}

Host& Host::Current() {
    if (!current) throw std::logic_error("There is no host.");
    return *current;
}

void Host::LoadStartScene() {
    // A scene that is not listed as standalone does not replace the start scene here.
    const bool standalone = std::ranges::count(m_Settings->standaloneScenes, m_Options.scene) > 0;
    SceneLoader::Load(standalone ? m_Options.scene : m_Settings->startScene);
}

void Host::Run() {
    // The handler only sets a flag, so the frame under way is finished and the loop ends in the
    // ordinary way.
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { quitSignalled = 1; });
    while (!m_QuitRequested && !quitSignalled) Frame();
    if (!m_FailureReason.empty()) throw std::runtime_error(m_FailureReason);
}

void Host::Fail(std::string reason) {
    if (m_FailureReason.empty()) m_FailureReason = std::move(reason);
    RequestQuit();
}

void Host::Frame() {
    // Only being away slows the loop; behind a front node the target rate holds, as that node is
    // still updated and drawn.
    m_Devices.clock->WaitForFrame(m_Away ? kPollsPerSecondWhilePaused
                                         : Application::targetFrameRate);
    m_Devices.display->PollEvents(*this);
    Console::Flush();
    if (!m_Paused) {
        Simulate();
        m_Devices.display->Present();
        Routines::ResumeAtEndOfFrame();
        Lifecycle::Reap();
    } else if (!m_Away) {
        RunFront();
    }
    // Reap may just have destroyed the front node, or the game may just have named one; either
    // changes the pause here, once the frame is done.
    UpdatePause();
    if (std::exchange(m_RestartRequested, false)) {
        // To the game a restart is a quit and a start, so that it stores what a quit stores.
        Lifecycle::AnnounceQuit();
        EndGame();
        // The front node went with the game, so the pause ends before the start scene loads,
        // unless the host is away.
        UpdatePause();
        LoadStartScene();
    }
    Preferences::Commit();
}

void Host::Simulate() {
    Time::BeginFrame();
    Input::BeginFrame();
    Requests::Complete();
    Lifecycle::Start();
    Lifecycle::Update();
    Routines::ResumeDue();
    Tween::AdvanceAll(Time::Delta());
    Physics::Advance(Time::Delta());
    // Comes after routines, tweens and physics, so that late updates see where this frame's
    // movement ended.
    Lifecycle::LateUpdate();
    AudioSource::AdvanceAll(*m_Devices.audio, Time::UnscaledDelta());
}

void Host::RunFront() {
    Time::BeginFrontFrame();
    Input::BeginFrame();
    if (m_Front) Lifecycle::UpdateOnly(*m_Front);
    m_Devices.display->Present();
    Time::EndFrontFrame();
    Lifecycle::Reap();
}

void Host::SetPaused(bool paused) {
    m_Away = paused;
    UpdatePause();
}

void Host::UpdatePause() {
    const bool paused = m_Away || m_Front;
    // Reasons that overlap are announced once: going away while a node is in front leaves the
    // state paused, and this returns.
    if (std::exchange(m_Paused, paused) == paused) return;
    Time::SetPaused(paused);
    m_Devices.audio->SetPaused(paused);
    if (paused) Input::ReleaseAll();
    Lifecycle::AnnouncePause(paused);
    Preferences::Commit();
}

// Nodes go first, then pending requests and the game's statics, and unused assets last, when those
// no longer hold on to them.
void Host::EndGame() {
    for (Scene* scene : Scene::Loaded()) scene->Unload();
    Scene::Persistent().Unload();
    Lifecycle::Reap();
    Requests::Abandon();
    ResetStatics(Lifetime::Game);
    Resources::ReleaseUnused();
}

std::string DefaultAssetDir() {
    // A program at /opt/game/bin/corvane gets /opt/game/share/corvane, whatever the current
    // directory is.
    const auto program = std::filesystem::read_symlink("/proc/self/exe");
    return program.parent_path().parent_path() / "share" / "corvane";
}

}  // namespace engine

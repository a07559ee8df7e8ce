/*
 * Prints a table of speed, memory and drawing figures for the game's scenarios, then the cost of a
 * minimal frame and the time to start. Each measurement runs in a forked process, so its peak
 * memory and global state do not carry over to the next. A scenario first waits for the garage,
 * then times its entry, and after that runs separate series of frames for simulation, drawing and
 * allocations. An exception in a measurement reaches the caller only as a failed exit status.
 */
#include "tools/bench/game_figures.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/base/screen.h"
#include "engine/base/time.h"
#include "engine/host/machine.h"
#include "engine/host/offscreen_display.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "game/garage/merge_master.h"
#include "tools/bench/allocations.h"
#include "tools/bench/figures.h"
#include "tools/drive/autopilot.h"
#include "tools/drive/fresh_folder.h"
#include "tools/drive/saved_garage.h"

namespace bench {
namespace {

using namespace engine;
using drive::Driver;

constexpr int kSimulatedFrames = 600;
constexpr int kDrawnFrames = 180;

/// Draws the scenes, waits for the picture, and returns the number of draw calls.
size_t DrawFrame() {
    // The cast throws if the current display is not one that draws.
    auto& display = dynamic_cast<DrawingDisplay&>(*Host::Current().GetDevices().display);
    const size_t calls = display.Draw().batches.size();
    // Waits for the device, so a stopwatch around this call includes the drawing and not just its
    // submission.
    display.Device().Finish();
    return calls;
}

double PeakMegabytes() { return static_cast<double>(MemoryUse::Read().peakResident) / (1 << 20); }

// The instance is null until the garage exists, so it is tested first.
bool IsGarageReady() { return MergeMaster::instance && MergeMaster::instance->IfInited(); }

struct Scenario {
    const char* name;
    const char* scene;  ///< A development scene, or empty.

    /// Into the scenario. Every frame of it is drawn, and the worst one reported.
    void (*enter)(Driver& game);

    /// Entering begins in a garage that has been on screen for a while, not as loading ends.
    bool fromGarage = false;
};

void LookAtGarage(Driver& game) { game.Wait(1); }

const Scenario kScenarios[] = {
    {"garage", "", LookAtGarage},
    {"shop", "",
     [](Driver& game) {
         game.Tap("BtnShop");
         game.Wait(1);
     },
     true},
    {"race", "",
     [](Driver& game) {
         game.Tap("BtnEnterLevel");
         game.Wait(5);
     },
     true},
    {"level-scene race", "Game",
     [](Driver& game) {
         game.WaitFor("StartGameForm");
         game.Wait(5);
     }},
};

/// The longest frame, with its drawing, of all that `play` runs.
double WorstFrameOf(Driver& game, void (*play)(Driver&)) {
    double worst = 0;
    Stopwatch frame;
    // Kept in a variable because the same handler has to be disconnected below, before the locals
    // it refers to are gone.
    const Signal<>::Handler endFrame = [&] {
        DrawFrame();
        // Restarts the stopwatch and reads the old one in a single step, so each interval begins
        // where the last ended.
        worst = std::max(worst, std::exchange(frame, {}).Milliseconds());
    };
    game.beforeFrame.Connect(endFrame);
    play(game);
    game.beforeFrame.Disconnect(endFrame);
    return worst;
}

void PrintScenario(const Scenario& scenario) {
    Driver game({.launch = {.scene = scenario.scene}});
    drive::SavedGarage{.cars = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
                       .level = 40,
                       .maxCar = 16,
                       .gold = "1000000",
                       .mapLevel = 200}
        .Store();
    // As for a player, the loading form has been drawn before.
    const bool ready = game.WaitUntil([] {
        // Drawing one frame in ten is enough to have shown the form, and keeps the wait short.
        if (Time::FrameCount() % 10 == 0) DrawFrame();
        return IsGarageReady();
    });
    if (!ready) throw drive::Failure("The garage does not start.");
    const drive::Autopilot autopilot(game);
    // The result is dropped: this run only lets the garage be drawn for a while, so its first
    // pictures do not count as the worst frame of entering.
    if (scenario.fromGarage) WorstFrameOf(game, LookAtGarage);
    const double worst = WorstFrameOf(game, scenario.enter);

    Samples simulated, allocated, drawn, calls;
    for (int i = 0; i < kSimulatedFrames; ++i) {
        // Frame is called directly on the host, so the signal is emitted by hand for its
        // listeners, outside the measured time.
        game.beforeFrame.Emit();
        const Stopwatch frame;
        game.GetHost().Frame();
        simulated.push_back(frame.Milliseconds());
    }
    for (int i = 0; i < kDrawnFrames; ++i) {
        const Stopwatch frame;
        game.Frames();
        calls.push_back(static_cast<double>(DrawFrame()));
        drawn.push_back(frame.Milliseconds());
    }
    // Read before the allocation frames, so the composer below cannot raise it.
    const double peak = PeakMegabytes();

    // The graphics driver's own allocations are not the game's, so these frames stop short of it.
    FrameComposer composer;
    // Composes each frame without a device. The counter starts after the signal, which leaves out
    // what its listeners allocate.
    for (int i = 0; i < kDrawnFrames; ++i) {
        game.beforeFrame.Emit();
        const AllocationCounter allocations;
        game.GetHost().Frame();
        composer.Compose();
        allocated.push_back(static_cast<double>(allocations.Count()));
    }
    // An error logged at any point fails the scenario before its row is printed.
    if (!game.Errors().empty()) throw drive::Failure(game.Errors().front());
    // Percentile(1) is the largest sample. At 0.99 of 600 frames, the six slowest lie above the
    // printed value.
    fmt::print("| {} | {:.3f} ms | {:.3f} ms | {:.1f} ms | {} | {} | {:.0f} ms | {:.0f} MB |\n",
               scenario.name, simulated.Median(), simulated.Percentile(0.99), drawn.Median(),
               calls.Percentile(1), allocated.Median(), worst, peak);
}

/// One blended picture over the whole screen, with no plain part that could be drawn cheaply.
class FloorPicture final : public Renderer {
public:
    // The noise takes the screen's size, so a host has to exist before this is created.
    FloorPicture() : m_Texture(Noise()) {}

    bool ShowsIn(const Camera* camera) const override { return !camera; }
    void Draw(DrawList& list) override {
        // Scales a corner from 0 to 1 up to the screen: (1, 0) lands at (width, 0).
        const auto corner = [](Vec2 uv) { return FlatVertex{Vec3(uv * Screen::Size(), 0), uv}; };
        const FlatVertex quad[] = {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
        list.AddQuads(&m_Texture, quad, Mat4(1));
    }

private:
    static ImageData Noise() {
        ImageData image(Screen::width, Screen::height);
        // A fixed seed gives the same picture on every run.
        Random random(1);
        for (Pixel& pixel : image.pixels)
            pixel = {static_cast<uint8_t>(random.Next(256)), 0, 0, 200};
        return image;
    }

    Texture m_Texture;
};

// Gives a lower bound to compare the drawn frames with: it draws the scene without running any
// frame of the host.
void PrintFloor() {
    Host host({}, {.display = std::make_unique<OffscreenDisplay>()});
    Node& node = Node::Create("Floor");
    node.Add<Camera>();
    node.Add<FloorPicture>();
    Samples drawn;
    for (int i = 0; i < kDrawnFrames; ++i) {
        const Stopwatch frame;
        DrawFrame();
        drawn.push_back(frame.Milliseconds());
    }
    fmt::print("\nfloor frame: {:.1f} ms\n", drawn.Median());
}

void PrintStart() {
    // Started before the host is made, so both times include its construction.
    const Stopwatch sinceStart;
    const drive::FreshFolder dataDir;
    Host host(
        {.dataDir = dataDir.Path(), .assetDir = DefaultAssetDir()},
        {.clock = std::make_unique<RealClock>(), .display = std::make_unique<OffscreenDisplay>()});
    host.LoadStartScene();
    // Returns the seconds since the start, not the length of this frame.
    const auto runFrame = [&] {
        host.Frame();
        DrawFrame();
        return sinceStart.Milliseconds() / 1000;
    };
    fmt::print("first frame: {:.2f} s\n", runFrame());
    while (!IsGarageReady())
        if (runFrame() > Driver::kPatience) throw drive::Failure("The garage does not start.");
    // Runs one more frame, so the time includes a picture of the ready garage.
    fmt::print("garage ready: {:.2f} s\n", runFrame());

    uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(DefaultAssetDir()))
        if (file.is_regular_file()) bytes += file.file_size();
    fmt::print("built assets: {:.1f} MB\n\n", static_cast<double>(bytes) / (1 << 20));
}

bool InOwnProcess(const std::function<void()>& print) {
    // Text still buffered at the fork would be printed by both processes.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        // Stays 1 unless print returns normally.
        int exitCode = 1;
        Guarded([&] {
            print();
            exitCode = 0;
        });
        std::exit(exitCode);
    }
    // If the fork fails there is no child to wait for, and this value then counts as a failure.
    int status = 1;
    waitpid(child, &status, 0);
    return status == 0;
}

}  // namespace

bool PrintGameFigures() {
    fmt::print(
        "| scene | CPU, median | CPU, 99 % | drawn frame | most draw calls | allocations | "
        "worst frame on entering | peak memory |\n|---|---|---|---|---|---|---|---|\n");
    bool succeeded = true;
    // Unlike a short-circuiting test, this runs every scenario even after one has failed.
    for (const Scenario& scenario : kScenarios)
        succeeded &= InOwnProcess([&] { PrintScenario(scenario); });
    // The earlier result comes last so that it cannot skip these two, though a failed floor
    // measurement does skip the start.
    return InOwnProcess(PrintFloor) && InOwnProcess(PrintStart) && succeeded;
}

}  // namespace bench

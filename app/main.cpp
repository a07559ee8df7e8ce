#include "app/options.h"
#include "engine/base/console.h"
#include "engine/host/host.h"
#include "engine/host/window.h"

int main(int argc, char** argv) try {
    app::Options options = app::PlayerDefaults();
    if (const auto exitCode = app::ParseOptions(argc, argv, "Merge cars, drift to win.", options))
        return *exitCode;

    std::optional<glm::ivec2> size;
    if (options.size) size.emplace(options.size->width, options.size->height);
    engine::Host host(options.launch, {.clock = std::make_unique<engine::RealClock>(),
                                       .display = std::make_unique<engine::Window>(size),
                                       .audio = engine::AudioDevice::OpenSpeakers()});
    host.LoadStartScene();
    host.Run();
    return 0;
} catch (const std::exception& failure) {
    engine::Console::Error(failure.what());
    return 1;
}

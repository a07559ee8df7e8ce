#include "app/options.h"
#include "engine/base/console.h"
#include "engine/host/host.h"

int main(int argc, char** argv) try {
    app::Options options = app::PlayerDefaults();
    if (const auto exitCode = app::ParseOptions(argc, argv, "Merge cars, drift to win.", options))
        return *exitCode;

    engine::Host host(options.launch, {.clock = std::make_unique<engine::RealClock>()});
    host.LoadStartScene();
    host.Run();
    return 0;
} catch (const std::exception& failure) {
    engine::Console::Error(failure.what());
    return 1;
}

#pragma once

#include <vector>

#include "engine/base/math.h"

namespace engine {

struct Accelerometer {
    struct Sample {
        Vec3 acceleration{};
        float seconds = 0;  ///< Since the sample before.
    };

    bool present = false;
    Vec3 acceleration{};
    std::vector<Sample> samples;  ///< Those of this frame.
};

struct Gyroscope {
    bool present = false;
    bool enabled = false;
    float updateInterval = 0;
    Quat attitude = kNoRotation;
    Vec3 gravity{};
    Vec3 rotationRate{};
    Vec3 rotationRateUnbiased{};
    Vec3 userAcceleration{};
};

struct Compass {
    bool present = false;
    bool enabled = false;
    float headingAccuracy = 0;
    float magneticHeading = 0;
    float trueHeading = 0;
    Vec3 rawVector{};
    double timestamp = 0;
};

/// The device's motion sensors. A desktop has none: they can be switched on, and stay at rest.
struct Sensors {
    Accelerometer accelerometer;
    Gyroscope gyroscope;
    Compass compass;

    static Sensors& Get();
};

}  // namespace engine

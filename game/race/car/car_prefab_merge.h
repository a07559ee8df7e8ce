#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"

// Two ways in which a car's template may name its parts; "xxx" stands for the car's number.

struct CarInfo2_biaozhun {
    std::array<std::string, 4> wheel_names{"Car_xxx/Wheel_FL", "Car_xxx/Wheel_FR",
                                           "Car_xxx/Wheel_BL", "Car_xxx/Wheel_BR"};
    std::string body_name = "Car_xxx";
};

struct CarInfo_now {
    std::array<std::string, 4> wheel_names{"Model/modle/wheel_xxx_01", "Model/modle/wheel_xxx_02",
                                           "Model/modle/wheel_xxx_03", "Model/modle/wheel_xxx_04"};
    std::string body_name = "Model/modle";
};

/// Holds both layouts side by side, and does nothing with them.
class CarPrefabMerge final : public engine::Component {
public:
    CarInfo_now info1;
    CarInfo2_biaozhun info2;
};

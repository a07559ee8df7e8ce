/*
 * Checks the engine's rotations by turning unit axes and by reading the angles back.
 */
#include "engine/base/math.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Rotation, AppliesRollThenPitchThenYawInLeftHandedAxes) {
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-5f);
    EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * kForward, -kUp), 1e-5f);
    // Roll takes right to up, pitch takes up to forward, yaw takes forward to right; another order
    // would end elsewhere.
    EXPECT_LT(glm::distance(FromEuler({90, 90, 90}) * kRight, kRight), 1e-5f);
}

TEST(Rotation, ReportsAnglesFromZeroTo360) {
    EXPECT_LT(glm::distance(ToEuler(FromEuler({-20, -90, 10})), Vec3(340, 270, 10)), 1e-3f);
    // Looking straight down, yaw and roll turn about one axis, hence the looser tolerance.
    EXPECT_LT(glm::distance(ToEuler(FromEuler({90, 40, 0})), Vec3(90, 40, 0)), 0.05f);
    EXPECT_NEAR(ToEuler(LookAlong(-kRight)).y, 270, 1e-3f);
    EXPECT_NEAR(ToEuler(LookAlong(-kForward)).y, 180, 1e-3f);
    // No direction means no rotation.
    EXPECT_EQ(ToEuler(LookAlong({})), Vec3{});
}

}  // namespace
}  // namespace engine

/*
 * Posts events to a static queue, then calls BeginFrame to take in one frame's worth at a time and
 * checks what the queries report. How many events a frame takes depends on what they are, so the
 * tests post everything first and step through the frames afterwards. The fixture resets the
 * static state before each test.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/base/statics.h"

namespace engine {
namespace {

struct InputTest : testing::Test {
    InputTest() { ResetStatics(Lifetime::Engine); }
};

TEST_F(InputTest, APressAndReleaseWithinOneFrameAreBothSeenWhereTheyHappened) {
    Input::Post(InputEvent::PointerDown({10, 20}));
    Input::Post(InputEvent::PointerMove({30, 20}));
    Input::Post(InputEvent::PointerUp({50, 20}));

    // The first frame stops at the press, so the position is still (10, 20); the move and the
    // release then share the second frame.
    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerWentDown() && Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));

    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerWentUp() && !Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vec2(50, 20));

    Input::BeginFrame();
    EXPECT_FALSE(Input::PointerWentUp() || Input::HasPendingEvents());
}

TEST_F(InputTest, EveryKeyStrokeCountsOnceAndRepeatsOnlyType) {
    for (const bool down : {true, false, true, true, false})
        Input::Post(down ? InputEvent::KeyDown(Key::A) : InputEvent::KeyUp(Key::A));

    // Down, up, down, down, up makes two strokes; the second down in a row types again without
    // starting a stroke.
    int strokes = 0, typed = 0;
    while (Input::HasPendingEvents()) {
        Input::BeginFrame();
        strokes += Input::KeyWentDown(Key::A);
        typed += Input::KeyTyped(Key::A);
    }
    EXPECT_EQ(strokes, 2);
    EXPECT_EQ(typed, 3);
    EXPECT_FALSE(Input::AnyKeyHeld());
}

TEST_F(InputTest, AFingerIsThePointerAndATouchUntilEverythingIsReleased) {
    Input::Post(InputEvent::PointerDown({1, 1}, /*finger=*/true));
    Input::Post(InputEvent::PointerMove({4, 5}));
    Input::Post(InputEvent::KeyDown(Key::Space));
    // The releases take effect behind the events already posted, so Began and Moved are still seen
    // before Ended.
    Input::ReleaseAll();

    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
        Input::BeginFrame();
        ASSERT_EQ(Input::Touches().size(), 1u);
        EXPECT_EQ(Input::Touches()[0].phase, phase);
    }
    Input::BeginFrame();
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_FALSE(Input::AnyKeyHeld());
    EXPECT_EQ(Input::PointerPosition(), Vec2(4, 5));
}

}  // namespace
}  // namespace engine

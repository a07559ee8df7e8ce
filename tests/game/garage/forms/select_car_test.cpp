/*
 * Drags and flicks the carousel of cars and checks which one comes to rest in the middle. Flick
 * and Drag move it, ExpectInMiddle waits for it to settle and then compares the name, place and
 * size of the car. The choice is stored by SelectBtn alone, and just for a car that the player has
 * already made.
 */
#include "engine/input/input.h"
#include "game/garage/forms/cars/select_car_form.h"
#include "tests/game/garage/garage_game.h"

namespace {

constexpr engine::Vec2 kMiddle{360, 570};

void OpenCarousel(GarageGame& game) {
    game.Tap("BtnSelectCar");
    game.Wait(1);
}

/// That car is named, and stands in the middle at the larger size.
void ExpectInMiddle(GarageGame& game, int level) {
    game.Wait(0.5);
    game.Expect("CarLevelText", std::to_string(level));
    // Levels count from 1 and the nodes from 0, so level 3 is Car2.
    engine::Node& item = game.Find(engine::Format("ContentRoot/Car{0}", level - 1));
    EXPECT_NEAR(drive::PlaceOf(item)->Center().x, kMiddle.x, 0.5) << level;
    EXPECT_EQ(item.GetInChildren<engine::Image>()->GetRect().Size().x, 240);
}

/// Lets go while still moving, short of halfway to the next car.
void Flick(GarageGame& game, float direction) {
    game.Press(kMiddle);
    game.Press(kMiddle + engine::Vec2(40 * direction, 0));
    // The last stretch and the release reach the game in the same frame, so the pointer has no
    // time to come to rest.
    engine::Input::Post(engine::InputEvent::PointerMove(kMiddle + engine::Vec2(60 * direction, 0)));
    engine::Input::Post(engine::InputEvent::PointerUp(kMiddle + engine::Vec2(60 * direction, 0)));
    game.Frames(2);
    // The release above was posted past the driver, so its own press is ended here.
    game.Release();
}

}  // namespace

TEST(SelectCar, SnapsToTheNearestCarOrIsFlickedToTheNext) {
    GarageGame game(SavedGarage{});
    game.Player().SetCarSelected(3);
    OpenCarousel(game);
    ExpectInMiddle(game, 3);

    Flick(game, -1);
    ExpectInMiddle(game, 4);
    Flick(game, 1);
    ExpectInMiddle(game, 3);
    // Each drag starts from the car the last one left: 100 falls back to the same car, 300 reaches
    // the next, and at the first car a further pull springs back.
    const struct {
        float drag;
        int level;
    } drags[] = {{-100, 3}, {300, 2}, {300, 1}, {300, 1}, {-340, 2}};
    for (const auto& [drag, level] : drags) {
        game.Drag(kMiddle, kMiddle + engine::Vec2(drag, 0));
        ExpectInMiddle(game, level);
    }
    game.Tap("CloseBtn");
    // The carousel stood at car 2, but closing it keeps the earlier choice.
    EXPECT_EQ(game.Player().CarLevelSelected(), 3);

    game.Player().SetCarSelected(31);
    OpenCarousel(game);
    // 31 is the last car, so there is nothing to be flicked to.
    Flick(game, -1);
    ExpectInMiddle(game, 31);
}

TEST(SelectCar, OnlyACarThatWasMadeCanBeChosen) {
    GarageGame game({.maxCar = 2});
    OpenCarousel(game);
    // Moves to car 3, one above the best car made, which can be looked at but not selected.
    game.Drag({600, 570}, {120, 570});
    ExpectInMiddle(game, 3);
    game.Tap("SelectBtn");
    EXPECT_EQ(game.Player().CarLevelSelected(), 1);

    Flick(game, 1);
    game.Tap("SelectBtn");
    game.Wait(0.5);
    game.ExpectNo("SelectCarForm");
    EXPECT_EQ(game.Player().CarLevelSelected(), 2);
    EXPECT_NE(game.Board().m_MenuForm->GetPreviewRootTransform().Find("Car_002"), nullptr);
}

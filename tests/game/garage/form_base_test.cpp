/*
 * Opens, fades and orders forms in a running garage, and checks toasts and the car preview there
 * too. Each test starts a game of its own, acts through the same functions as the game code, lets
 * game time pass and then reads the result from the scene's nodes. When the test ends, the game's
 * destructor also expects that no error was logged.
 */
#include "game/garage/car_preview_manager.h"
#include "game/garage/forms/toast_manager.h"
#include "game/garage/forms/ui_extension.h"
#include "tests/game/garage/garage_game.h"

using namespace UIExtension;
using Forms = std::vector<UIFormId>;

TEST(FormBase, OpenOnceEvenWhileLoadingAndFadeOut) {
    GarageGame game(SavedGarage{});
    const int id = OpenUIForm(UIFormId::LoadingForm);
    // The id must be the same while the form is still loading and after it is shown, so that a
    // repeated request makes no second form.
    EXPECT_EQ(OpenUIForm(UIFormId::LoadingForm), id);
    game.WaitFor("LoadingForm");
    EXPECT_EQ(OpenUIForm(UIFormId::LoadingForm), id);
    EXPECT_EQ(GetAllLoadUIFormIds(), Forms({UIFormId::LoadingForm, UIFormId::MenuForm}));
    EXPECT_FALSE(HasUIForm(UIFormId::LoadingForm, "First"));

    CanvasForm& form = *GetUIForm(UIFormId::LoadingForm);
    // The fade is given one second: after 0.5 the alpha is about 0.5, and 0.6 later the form must
    // be gone.
    form.StartRoutine(form.CloseCo(1));
    game.Wait(0.5);
    EXPECT_NEAR(form.GetNode().Require<engine::CanvasGroup>().alpha, 0.5, 0.04);
    game.Wait(0.6);
    EXPECT_FALSE(UIFormIsOpen(UIFormId::LoadingForm));

    EXPECT_EQ(OpenUIForm(UIFormId::Undefined), -1);
    EXPECT_EQ(GetUIFormAssetName(UIFormId::Undefined), "Undefined");
}

TEST(FormBase, InnerCanvasesKeepTheirPlaceAboveTheForm) {
    GarageGame game(SavedGarage{});
    MenuForm& form = *game.Board().m_MenuForm;
    const auto& board = game.Find("RectTranMergeSpace").Require<engine::Canvas>();
    // Measured before the change, so the test holds for whatever offset the board starts with. The
    // new depth of 20300 fits 2 * 10000 + 3 * 100.
    const int above = board.sortingOrder - form.Depth();
    form.GetUIForm()->OnDepthChanged(2, 3);
    EXPECT_EQ(form.Depth(), 20300);
    EXPECT_EQ(board.sortingOrder, 20300 + above);
}

TEST(Toasts, OverlapAndFitTheirTexts) {
    GarageGame game(SavedGarage{});
    ToastManager::Instacne().CreatToast("Short");
    ToastManager::Instacne().CreatToast(
        "A message that is too long for one line of a toast's text");
    game.Wait(0.5);
    const auto plates = drive::FindShown("ToastForm/Plate");
    ASSERT_EQ(plates.size(), 2u);
    // A short text shrinks its plate, while a long one stops at a width of 650 and wraps.
    EXPECT_LT(drive::PlaceOf(*plates[0])->Size().x, 150);
    EXPECT_EQ(engine::LayoutRect::Of(*plates[1]).Size(), engine::Vec2(650, 90));
}

TEST(CarPreview, ShowsOnlyTheLaterOfTwoLoads) {
    GarageGame game(SavedGarage{});
    CarPreviewManager::Instance->ShowCarPreview(12);
    // No frame runs between the two calls, so the second request arrives before the first car is
    // shown.
    CarPreviewManager::Instance->ShowCarPreview(5);
    game.Wait(1);
    const engine::Node& root = game.Board().m_MenuForm->GetPreviewRootTransform();
    ASSERT_EQ(root.ChildCount(), 1);
    EXPECT_TRUE(root.Child(0).name.starts_with("Car_005")) << root.Child(0).name;
}

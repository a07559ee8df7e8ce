/*
 * Opens the wheel and the sign-in form, finds each marked as closed, and taps the claim and video
 * buttons to prove that neither gives anything.
 */
#include "tests/game/garage/garage_game.h"

TEST(ShellForms, SayThatTheyAreClosedAndGrantNothing) {
    GarageGame game(SavedGarage{});
    const std::string currency = PrefsUtility::GetCurrencyData();
    const struct {
        std::string opener, form, videoButton;
    } shells[] = {{"BtnWheel", "LotteryForm", "BtnFree"}, {"BtnSign", "SignForm", "BtnGetDouble"}};
    for (const auto& [opener, form, videoButton] : shells) {
        game.Tap(opener);
        game.Wait(1);
        game.Expect(form, "Closed for now");
        game.Tap(form + "/BtnGet");
        game.Tap(form + "/" + videoButton);
        // Long enough for a video's reward to arrive, if the tap had started one.
        game.Wait(4.5);
        game.Tap(form + "/BtnClose");
        game.Frames(2);
        game.ExpectNo(form);
    }
    // Compares the whole stored currency data, so a change in any part of it would show.
    EXPECT_EQ(PrefsUtility::GetCurrencyData(), currency);
    EXPECT_EQ(game.Pieces(), std::vector<int>());
}

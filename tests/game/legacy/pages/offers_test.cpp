/*
 * Taps through the shop, reward and hint pages and checks the balances that are left. PageGame
 * opens one page over a player whose money, diamonds, tickets and spins the tests set or read
 * directly. Several tests repeat a tap or open the page again, since the rule in question is that
 * something is paid once, or only while it can be afforded. Balances carry over between the steps
 * of a test, so the order of the steps matters.
 */
#include "game/data/text_tables/excel_conf.h"
#include "game/legacy/pages/hints/ui_guide.h"
#include "game/legacy/pages/hints/ui_screen_hint.h"
#include "game/legacy/pages/hints/ui_tips.h"
#include "game/legacy/pages/offers/ui_feedback.h"
#include "game/legacy/pages/wheel/spin_mgr.h"
#include "tests/support/page_game.h"
#include "tools/drive/sight.h"

using namespace engine;

namespace {

TEST(TokenExchange, KeepsTheAmountWithinWhatThePlayerCanPay) {
    PageGame game("UIExchange");
    const auto amount = [&] { return game.TextOf("ValueText/Text"); };
    const auto type = [&](std::string_view text) {
        game.Tap("ValueText");
        // Two are enough, because the amount never has more than two digits here.
        for (int i = 0; i < 2; ++i) game.PressKey(Key::Backspace);
        game.Type(text);
        game.PressKey(Key::Enter);
    };
    // Letters are dropped, too much becomes the most that can be paid, and an entry without digits
    // becomes 1.
    for (const auto& [typed, taken] : {std::pair{"1a2", "12"}, {"999", "25"}, {"x", "1"}}) {
        type(typed);
        EXPECT_EQ(amount(), taken);
    }

    game.Player().nOwnMoney = 55'000;
    // Pressed and not tapped: the amount rises once at the touch, then goes on rising while the
    // button is held.
    game.Press(*drive::ExposedPoint(game.Find("addBtn")));
    EXPECT_EQ(amount(), "2");
    game.Wait(1);
    game.Release();
    EXPECT_EQ(amount(), "5");
    game.Tap("minusBtn");
    game.Wait(0.5);
    EXPECT_EQ(amount(), "4");

    // At 10,000 each, 55,000 pays for five and leaves 5,000. That is too little for even one more,
    // so the second exchange changes nothing and the button is disabled.
    game.Tap("maxBtn");
    game.Tap("exchangeBtn");
    game.Tap("minBtn");
    game.Tap("exchangeBtn");
    EXPECT_EQ(game.Player().nOwnMoney, 5'000);
    EXPECT_FALSE(game.Find("exchangeBtn").Require<Button>().interactable);
}

TEST(TicketOffer, TakesDiamondsOnlyForATicketThatItGives) {
    PageGame game("UIGetTicket");
    const int price = Excel_Conf::GetConfigIntValue(Excel_Conf::endlessTichetPrice);
    const int most = Excel_Conf::GetConfigIntValue(Excel_Conf::endlessNums);
    const struct {
        int tickets, diamonds, bought;
        // One diamond short, then tickets already at their limit, then a purchase. The first two
        // must take nothing.
        const char* tip;
    } cases[] = {
        {0, price - 1, 0, "Not enough"}, {most, price, 0, "tickets"}, {0, price, 1, "Bought"}};
    for (const auto& c : cases) {
        game.Player().iCurEndlessNum = c.tickets;
        game.Player().iOwnDiamond = c.diamonds;
        game.Tap("buyBtn");
        game.Expect("UITips", c.tip);
        EXPECT_EQ(game.Player().iCurEndlessNum, c.tickets + c.bought);
        EXPECT_EQ(game.Player().iOwnDiamond, c.diamonds - c.bought * price);
        // Lets this tip disappear, so that the next case can not match it.
        game.Wait(1.5);
    }
    game.Show("UIGetTicket");
    game.WatchVideo("VideoBtn");
    // One ticket from the last case and one from the video.
    EXPECT_EQ(game.Player().iCurEndlessNum, 2);
    game.ExpectNo("UIGetTicket");
}

TEST(SpeedOffer, AddsTimeForDiamondsOrAVideo) {
    PageGame game("UISpeed");
    game.Player().ChangeSpeedUp(100);
    game.Tap("DiamondBtn");
    // 100 seconds plus 150 make 250, or 04:10, on a bar that is full at 1800. The video adds
    // another 150, which makes 400 seconds, or 06:40.
    EXPECT_EQ(game.TextOf("Slider/Text"), "04:10");
    EXPECT_FLOAT_EQ(game.Find("Slider/Fill").Require<Image>().fill, 250.0f / 1800);
    game.WatchVideo("VideoBtn");
    EXPECT_EQ(game.TextOf("Slider/Text"), "06:40");
    EXPECT_EQ(game.Player().iOwnDiamond, 97);
}

TEST(MoneyGift, PaysOnceEvenForADoubleTap) {
    PageGame game("UIGetMoney");
    const Decimal before = game.Player().nOwnMoney;
    game.Tap("DiamondBtn");
    // Fires the button's handler directly, which needs no exposed button, so a second claim is
    // tried even while the page is closing.
    game.Find("ClosBtn").Require<Button>().onClick.Emit();
    EXPECT_EQ(game.Player().nOwnMoney, before + 48'210);
}

TEST(TokenConversion, PaysForTheTokensOfThatShow) {
    PageGame game("UIFeedback");
    game.Tap("yesBtn");
    game.Tap("CloseBtn");
    game.Wait(2.5);
    EXPECT_EQ(game.TextOf("UICurrency/MoneyText"), "370.00k");
    game.Tap("CloseBtn");
    game.Wait(0.4);
    game.ExpectNo("UIFeedback");

    PageMgr::ShowPage<UIFeedback>();
    game.Wait(0.4);
    // Shown again, the page starts from 0 tokens, and saying yes to that adds nothing to the
    // 370,000.
    game.Expect("moneyNum", "0");
    game.Tap("yesBtn");
    EXPECT_EQ(game.Player().nOwnMoney, 370'000);
}

TEST(RatingPrompt, PaysOnceAndOnlyAfterAYes) {
    PageGame game("UIAppraise");
    // The number is the balance after the visit and not the gain. All visits share one player, so
    // the 200 are paid in the third and must not grow in the fifth, in spite of its two taps.
    const std::pair<std::vector<const char*>, int> visits[] = {{{"CloseBtn"}, 0},
                                                               {{"noBtn"}, 0},
                                                               {{"yesBtn", "CloseBtn"}, 200},
                                                               {{"noBtn"}, 200},
                                                               {{"yesBtn", "yesBtn"}, 200}};
    for (const auto& [taps, diamonds] : visits) {
        for (const char* button : taps) game.Tap(button);
        game.ExpectNo("UIApprais");
        EXPECT_EQ(game.Player().iOwnDiamond, diamonds);
        game.Show("UIAppraise");
    }
}

TEST(NewCarReward, PaysTheCarsDiamondsForATapOrAVideo) {
    PageGame game("UIUnLockCarReward");
    const CarDesc& car = Game::TableMgr::GetInstance().GetCarDesc(1);
    game.Tap("GetBtn");
    game.Show("UIUnLockCarReward");
    game.WatchVideo("ShareBtn");
    game.ExpectNo("UIUnLockCarReward");
    EXPECT_EQ(game.Player().iOwnDiamond, 2 * car.diamond);
}

TEST(TimeWarp, SellsTheRowThatWasTapped) {
    PageGame game("UITimeItem");
    const Decimal hour = Game::TableMgr::GetInstance().GetCarDesc(1).output_gold_second * 3600;
    game.Tap("Cell/Button#3");
    game.Tap("Cell/Button#3");
    // Two taps on the same row bring four hours of the first car's output, on top of 250,000.
    EXPECT_EQ(game.Player().nOwnMoney, hour * 4 + 250'000);
    EXPECT_EQ(game.Player().iOwnDiamond, 35);
}

TEST(FreeSpins, CatchUpWithTheTimeAway) {
    PageGame game("UIWheelInfo");
    const struct {
        int spins, away, spinsAfter;
        float nextAfter, allAfter;
    } cases[] = {{1, 28'900, 3, 0, -1},
                 {0, 200, 1, 28'700, 57'500},
                 {2, 40, 2, 60, 60},
                 {3, 500, 3, 100, -1}};
    for (const auto& c : cases) {
        game.Player().SpinRewardNum = c.spins;
        game.Player().SpinFreeTime = 100;
        // The absence is made by moving the last visit into the past, so the test need not wait.
        game.Player().LastOffLineTime = DateTime::Now() - TimeSpan{c.away * TimeSpan::kSecond};
        SpinMgr::RefreshTime();
        EXPECT_EQ(game.Player().SpinRewardNum, c.spinsAfter) << c.away;
        EXPECT_EQ(game.Player().SpinFreeTime, c.nextAfter) << c.away;
        EXPECT_EQ(SpinMgr::GetMaxFreeTime(), c.allAfter) << c.away;
    }
}

TEST(Hints, ShowOneToastAtATimeAndNoTextWithoutAKey) {
    PageGame game("UITips");
    TipsMgr::GetInstance().ShowTips("DiamondUnEnoug");
    game.Expect("UITips", "Bought");
    game.Wait(1.1);
    game.ExpectNo("UITips");
    // The argument fills the gap in the text, which gives "5 s".
    TipsMgr::GetInstance().ShowTips("speed1", {"5"});
    game.Expect("UITips", "5 s");

    game.Show("UIScreenHint");
    PageMgr::ShowPage<UIScreenHint>(std::string("money"));
    EXPECT_EQ(game.TextOf("UIScreenHint/Text"), "");
    game.Wait(2.8);
    game.ExpectNo("UIScreenHint");
}

TEST(FingerGuide, LetsOnlyTheLiftedButtonBeTappedAndPutsItBack) {
    PageGame game("UIGuide");
    Node& button = game.Find("buyBtn");
    // Taken while the guide holds the button, to show later that returning it to its page does not
    // move it.
    const Vec3 place = button.transform.Position();
    EXPECT_FALSE(game.Tap("ClosBtn"));
    EXPECT_TRUE(drive::ExposedPoint(button));

    PageMgr::ShowPage<UIGuide>(GuideData{GuideEnum::Guide05, false, {button}});
    EXPECT_TRUE(button.PathEndsWith("UIGetTicket/Content/buyBtn"));
    EXPECT_LT(glm::distance(button.transform.Position(), place), 1e-4);

    PageMgr::ShowPage<UIGuide>(GuideData{GuideEnum::Guide02, true});
    game.Expect("UIGuide/Text", "Hold");
    // This guide only shows its text and lets taps through, unlike the first one, where the same
    // button could not be reached.
    EXPECT_TRUE(game.Tap("ClosBtn"));
}

}  // namespace

// The wallet: purchases all or nothing, every change announced, the amount saved and reloaded at
// every level reset, and the counter showing it as plain digits.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/SaveSwitch.h"
#include "game/player/MoneyPresenter.h"
#include "game/player/PlayerMoney.h"
#include "platform/SaveStore.h"
#include "platform/TextLabel.h"
#include "tests/game/player/PlayerScene.h"

namespace {

// Checks the wallet by its balance, by the totals it announces and by the text of its counter.
// This listener keeps the totals in order from its construction on, so a test builds it after the
// money it starts with; that deposit would otherwise be in the list too. The reload test ends one
// world and starts another over the same data folder, then raises the level reset to bring the
// amount back.
struct Announcements {
    std::vector<int> totals;
    // Declared after totals, so the list exists before the first total can arrive. The connection
    // is bound to this object, which is why copying is deleted.
    SignalConnection connection = PlayerMoney::OnMoneyUpdate.Connect(this, &Announcements::OnMoneyUpdate);
    Announcements() = default;
    Announcements(const Announcements&) = delete;
    Announcements& operator=(const Announcements&) = delete;
    void OnMoneyUpdate(int total) { totals.push_back(total); }
};

struct WalletScene : PlayerScene {
    SceneNode& player = SpawnPlayer();

    // The money counter of the main scene's UI; its label is what the player sees.
    TextLabel& Counter() {
        SceneNode& counter = Scene::Instantiate(TemplateAt("templates/player/MoneyCounter"));
        // After this frame the label shows the amount already held, so a test can read it right
        // away. Each call builds another counter, so keep the reference from one call.
        Step();
        const std::vector<MoneyPresenter*> presenters = counter.GetComponentsInChildren<MoneyPresenter>();
        EXPECT_EQ(presenters.size(), 1u) << "the counter has one label that shows the wallet";
        return *presenters.front()->Node().GetComponent<TextLabel>();
    }
};

struct BuyCase {
    const char* name;
    int held;
    int price;
    bool bought;
    int left;
    std::vector<int> announced;
};

class WalletBuy : public testing::TestWithParam<BuyCase> {};

// A price of -10 with 5 held would pass a plain check that the money covers it and raise the
// balance to 15, so it has to be refused separately. A refusal announces nothing; a purchase
// announces the new total, 15 for 25 less 10, not the change.
TEST_P(WalletBuy, IsAllOrNothing) {
    const BuyCase& c = GetParam();
    WalletScene scene;
    PlayerMoney::AddMoney(c.held);
    Announcements heard;
    EXPECT_EQ(PlayerMoney::Buy(c.price), c.bought);
    EXPECT_EQ(PlayerMoney::CurrentMoney(), c.left);
    EXPECT_EQ(heard.totals, c.announced);
}

INSTANTIATE_TEST_SUITE_P(Cases, WalletBuy,
                         testing::Values(BuyCase{"Exactly", 10, 10, true, 0, {0}},
                                         BuyCase{"WithChange", 25, 10, true, 15, {15}},
                                         BuyCase{"TooLittleIsNotSpentAtAll", 5, 10, false, 5, {}},
                                         BuyCase{"ANegativePriceAddsNothing", 5, -10, false, 5, {}}),
                         [](const testing::TestParamInfo<BuyCase>& p) { return std::string(p.param.name); });

TEST(Wallet, TheCounterShowsEveryTotalAsPlainDigits) {
    WalletScene scene;
    TextLabel& counter = scene.Counter();
    EXPECT_EQ(counter.Text(), "0");
    PlayerMoney::AddMoney(5);
    EXPECT_EQ(counter.Text(), "5");
    PlayerMoney::AddMoney(12345);
    EXPECT_EQ(counter.Text(), "12350") << "no grouping, no currency sign";
    // AddMoney takes a negative amount and has no floor at zero, unlike Buy: 12350 less 12360
    // leaves -10.
    PlayerMoney::AddMoney(-12360);
    EXPECT_EQ(counter.Text(), "-10");
}

TEST(Wallet, TheCounterBumpsWhenMoneyComesInAndNotWhenItIsSpent) {
    WalletScene scene;
    TextLabel& counter = scene.Counter();
    const float authored = counter.FontSize();
    PlayerMoney::AddMoney(5);
    EXPECT_GT(counter.FontSize(), authored) << "a note arrived";
    scene.Step(30);
    EXPECT_FLOAT_EQ(counter.FontSize(), authored) << "and the counter settled";
    PlayerMoney::Buy(5);
    EXPECT_FLOAT_EQ(counter.FontSize(), authored) << "spending does not bump";
}

TEST(Wallet, ACounterThatStartsLateShowsTheAmountAtOnceAndAGoneOneHearsNothing) {
    WalletScene scene;
    PlayerMoney::AddMoney(40);
    TextLabel& counter = scene.Counter();
    EXPECT_EQ(counter.Text(), "40");

    const std::size_t listeners = PlayerMoney::OnMoneyUpdate.ListenerCount();
    Scene::Destroy(*Scene::FindFirst<MoneyPresenter>()->Node().Parent());
    // The frame completes the destruction before the listeners are counted; one fewer shows that
    // the counter let go of the signal.
    scene.Step();
    EXPECT_EQ(PlayerMoney::OnMoneyUpdate.ListenerCount(), listeners - 1);
    PlayerMoney::AddMoney(1);  // must not reach the destroyed label
}

TEST(Wallet, IsSavedAndEveryLevelResetReloadsIt) {
    WalletScene scene;
    Scene::CreateNode("Editor").AddComponent<SaveSwitch>().isSaveActive = true;
    TextLabel& counter = scene.Counter();
    scene.LevelReset();
    EXPECT_EQ(counter.Text(), "0") << "nothing saved: an empty wallet";
    PlayerMoney::AddMoney(70);
    scene.World().Quit();

    // The player and counter references from before belong to the ended world and must not be used
    // after this, so both are made anew. The second run has no SaveSwitch, yet the reset still
    // brings back the 70.
    scene.Restart();
    EXPECT_EQ(PlayerMoney::CurrentMoney(), 0) << "a new run starts empty until the level reset";
    scene.SpawnPlayer();
    TextLabel& reloaded = scene.Counter();
    Announcements heard;
    scene.LevelReset();
    EXPECT_EQ(PlayerMoney::CurrentMoney(), 70);
    EXPECT_EQ(heard.totals, std::vector<int>{70});
    EXPECT_EQ(reloaded.Text(), "70");
}

}  // namespace

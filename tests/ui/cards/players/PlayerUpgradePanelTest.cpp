// The player upgrade panel in the real game scene: what one press buys at each multiplier against
// the price it showed, what too little cash does, which way out saves, and how it follows the
// active slot.
#include "tests/host/HeadlessGame.h"

#include "core/data/Card_Player_SO.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/save/AllPlayerData.h"
#include "core/text/CurrencyStringConverter.h"
#include "core/save/SaveManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "ui/cards/players/PlayerStatHolder.h"
#include "ui/cards/players/PlayerUpgradePanel.h"
#include "ui/cards/players/PlayerUpgradeStatsController.h"
#include "ui/shell/buttons/StatUpgradeButton.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Tests act through the panel's own toggles and button, then compare the player's live levels, the
// cash total and what reached the preference store. The store outlives the game because it is
// declared first.
struct PlayerUpgradePanelTest : ::testing::Test {
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    PlayerUpgradePanel* panel = nullptr;
    Card_Player_SO* player = nullptr;

    void SetUp() override {
        player = game.StartUpWithSeatedPlayer();
        panel = game.host->scene().Find("UI/PlayerUpgradePanel")->GetComponent<PlayerUpgradePanel>();
        ASSERT_NE(player, nullptr);
    }

    void Open() {
        UIEventManager::ClickOnUpgradePanel(QueueType::Original);
        game.Frame();
        ASSERT_TRUE(panel->IsShown);
    }
    // The first stat row is the one whose purchases move the money-per-shot level, which the tests
    // read. It is looked up on each call, so no reference to a row is kept between steps.
    StatUpgradeButton& Button() {
        return *panel->playerUpgradeStatsController->playerStatHolders[0]->upgradeButton.Get();
    }
    // Down and up come without a frame between them, which makes a single tap and leaves a held
    // button's repeat no time to step.
    void Press() {
        engine::PointerEventData data;
        Button().OnPointerDown(data);
        Button().OnPointerUp(data);
    }
    // Goes through the toggle's click handler, the route a real tap takes, and does not set the
    // panel's multiplier directly.
    void Choose(engine::Handle<engine::Toggle>& toggle) {
        engine::PointerEventData data;
        toggle->OnPointerClick(data);
    }
    // Reads the level from the saved JSON and not from the live card, so it shows what was really
    // written. A missing key gives -1, which no bought level can equal; a save without this player
    // makes the lookup throw and fails the test.
    int SavedActualLevel() {
        if (!store.HasKey(SaveManager::AllPlayerDataKey)) return -1;
        const auto players = AllPlayerData::FromJson(nlohmann::json::parse(store.GetString(SaveManager::AllPlayerDataKey, "{}")));
        return players.playerVariablesDatas.at(player->id).moneyPerShotActualLevel;
    }
};

TEST_F(PlayerUpgradePanelTest, APressChargesThePriceItShowsAtEveryMultiplier) {
    Open();
    struct Case {
        const char* name;
        // A pointer to member lets the table name a toggle without a panel; it is applied to the
        // fixture's panel inside the loop.
        engine::Handle<engine::Toggle> PlayerUpgradePanel::*toggle;
        // The number of levels one press must buy. A negative value marks MAX, where the number
        // depends on the cash.
        int rounds;
    };
    for (const Case& c : {Case{"X10", &PlayerUpgradePanel::upgradeMultiplier_10x_Toggle, 10},
                          Case{"X1", &PlayerUpgradePanel::upgradeMultiplier_1x_Toggle, 1},
                          Case{"MAX", &PlayerUpgradePanel::upgradeMultiplier_Max_Toggle, -1}}) {
        SCOPED_TRACE(c.name);
        // Cash is added before the multiplier is chosen, because the MAX price depends on what the
        // player holds at that time. Whatever an earlier round left over stays in the total.
        CurrencyManager_SO::Instance().AddCash(5000);
        Choose(panel->*(c.toggle));
        // Read before the press, since buying raises the level and with it the next price.
        const double shown = Button().GetUpgradePrice(Button().multiplier());
        ASSERT_NE(Button().text()->text().find(ToCurrencyString(shown)), std::string::npos)
            << Button().text()->text() << " for " << shown;
        const double before = CurrencyManager_SO::Instance().TotalCashAmount();
        const int levelBefore = player->statLevelsSo.MoneyPerShot_ActualLevel();
        Press();
        // The tolerance scales with the price, as large double totals lose low digits when
        // subtracted: a price of 2000 allows a difference of 0.000002.
        EXPECT_NEAR(before - CurrencyManager_SO::Instance().TotalCashAmount(), shown, shown * 1e-9);
        if (c.rounds > 0) EXPECT_EQ(player->statLevelsSo.MoneyPerShot_ActualLevel() - levelBefore, c.rounds);
        else EXPECT_GT(player->statLevelsSo.MoneyPerShot_ActualLevel() - levelBefore, 1) << "MAX buys what the cash covers";
        // Every row must follow the chosen multiplier, not just the one pressed. For MAX the rows
        // report a count of 250, whatever number the cash really covers.
        for (const auto& row : panel->playerUpgradeStatsController->playerStatHolders)
            EXPECT_EQ(row->UpgradeCount(), c.rounds > 0 ? c.rounds : 250);
    }
}

TEST_F(PlayerUpgradePanelTest, TooLittleCashForTheShownPriceChangesNothing) {
    Open();
    Choose(panel->upgradeMultiplier_10x_Toggle);
    // Three times the single price should pay for one level but not for ten. The starting cash
    // counts too, so the assertion below confirms that the total is still short.
    CurrencyManager_SO::Instance().AddCash(Button().GetUpgradePrice(PlayerUpgradeMultiplier::X1) * 3);
    game.Frame();
    UIEventManager::PlayerUpgradeMultiplierChanged(PlayerUpgradeMultiplier::X10); // prices for this cash
    const double cash = CurrencyManager_SO::Instance().TotalCashAmount();
    ASSERT_LT(cash, Button().GetUpgradePrice(PlayerUpgradeMultiplier::X10));
    // The speed level is watched as well, so a refused press is shown to leave a second stat alone
    // too.
    const int level = player->statLevelsSo.MoneyPerShot_ActualLevel(), speed = player->statLevelsSo.SpeedSubLevel().Value();
    Press();
    for (int f = 0; f < 90; ++f) game.Frame(); // a hold's repeat would have stepped by now
    EXPECT_EQ(CurrencyManager_SO::Instance().TotalCashAmount(), cash);
    EXPECT_EQ(player->statLevelsSo.MoneyPerShot_ActualLevel(), level);
    EXPECT_EQ(player->statLevelsSo.SpeedSubLevel().Value(), speed);
}

TEST_F(PlayerUpgradePanelTest, EveryWayOutSavesTheUpgradesAndTheMultiplierStays) {
    struct Way {
        const char* name;
        void (*close)();
    };
    // Neither lambda captures anything, which is what lets them convert to plain function
    // pointers.
    for (const Way& way : {Way{"close request", [] { UIEventManager::CloseUpgradePanel(); }},
                           Way{"the lane's top closed", [] { UIEventManager::ClosePanelFromQueue(QueueType::Main); }}}) {
        SCOPED_TRACE(way.name);
        Open();
        Choose(panel->upgradeMultiplier_10x_Toggle);
        CurrencyManager_SO::Instance().AddCash(1000);
        UIEventManager::PlayerUpgradeMultiplierChanged(PlayerUpgradeMultiplier::X10);
        Press();
        // The live level after the purchase, which the close then has to write out.
        const int bought = player->statLevelsSo.MoneyPerShot_ActualLevel();
        store.DeleteKey(SaveManager::AllPlayerDataKey); // whatever saved before, the close saves again
        way.close();
        game.Frame();
        EXPECT_FALSE(panel->IsShown);
        // With the key deleted just before the close, a way out that did not save would give -1
        // here.
        EXPECT_EQ(SavedActualLevel(), bought);
        Open();
        EXPECT_EQ(panel->playerUpgradeMultiplier(), PlayerUpgradeMultiplier::X10) << "kept for the run";
        EXPECT_TRUE(panel->statsToggle->isOn());
        // Leaves the panel closed, so the next way out starts from a real opening.
        UIEventManager::CloseUpgradePanel();
        game.Frame();
    }
}

TEST_F(PlayerUpgradePanelTest, StarUpStateShowsTheButtonOrTheMissingCards) {
    Open();
    // The rest of the test rests on this state: a player short of cards sees the text, not the
    // button.
    EXPECT_FALSE(player->IsStarUpReady());
    EXPECT_FALSE(panel->starUpReadyButton->gameObject().activeSelf());
    EXPECT_TRUE(panel->starUpRequiredCardLocalize->gameObject().activeSelf());
    // Searches for the number inside the text, so the wording around it can change without
    // breaking the test.
    EXPECT_NE(panel->starUpRequiredCardLocalize->text().find(std::to_string(player->StarUpRequiredCardCount())),
              std::string::npos)
        << panel->starUpRequiredCardLocalize->text();
}

} // namespace

// The slot buttons of the lower bar in the real game scene: their states, presses and stamina.
#include "tests/host/HeadlessGame.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/AllMaps_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/text/CurrencyStringConverter.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/hud/PlayerButton.h"
#include "ui/shell/hud/PlayerLowerNavigationPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The log takes an entry, in order of arrival, for each of the four events subscribed to below.
// One comparison then shows which requests the presses raised, for which slots and in what order,
// and that no further ones came.
struct PlayerButtonsTest : ::testing::Test {
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    std::vector<std::string> requests;

    void SetUp() override {
        game.StartUp();
        for (int i = 0; i < 20; ++i) game.Frame(); // a few refreshes of the bar
        UIEventManager::OnOpenUnlockSlotPopUp.Subscribe(this, [this](Slot_SO* slot) {
            requests.push_back("unlock " + std::to_string(slot->Index()));
        });
        UIEventManager::OnOpenInventoryPanel.Subscribe(this, [this](InventoryOpenState, QueueType, Slot_SO* slot) {
            // An inventory request may come without a slot and is then logged as -1.
            requests.push_back("inventory " + std::to_string(slot ? slot->Index() : -1));
        });
        UIEventManager::OnClickOnUpgradePanel.Subscribe(this, [this](QueueType) { requests.push_back("upgrade"); });
        EventManager::OnSwitchActiveSlot.Subscribe(this, [this](int index) {
            requests.push_back("switch " + std::to_string(index));
        });
    }
    void TearDown() override {
        // The handlers write to this fixture's log, so they must go before the fixture does.
        UIEventManager::OnOpenUnlockSlotPopUp.Unsubscribe(this);
        UIEventManager::OnOpenInventoryPanel.Unsubscribe(this);
        UIEventManager::OnClickOnUpgradePanel.Unsubscribe(this);
        EventManager::OnSwitchActiveSlot.Unsubscribe(this);
    }

    // Slots are counted from 0 but their scene objects from 1: Button(0) is the object Slot1.
    PlayerButton_Small& Button(int slot) {
        return *game.host->scene()
                    .Find("UI/PlayerLowerNavigationPanel/SlotButtons/Slot" + std::to_string(slot + 1))
                    ->GetComponent<PlayerButton_Small>();
    }
    Slot_SO& SlotAt(int index) { return *AllMaps_SO::Instance().Map_SOs().front()->slots[index]; }
    void Click(int slot) { Button(slot).gameObject().GetComponent<engine::Button>()->onClick.Invoke(); }
    // The path is relative to the slot's object, so Active("Price", 1) reads Slot2/Price. It asks
    // for the object's own flag, whatever its parents are.
    bool Active(const char* path, int slot) {
        return game.host->scene()
            .Find("UI/PlayerLowerNavigationPanel/SlotButtons/Slot" + std::to_string(slot + 1) + "/" + path)
            ->activeSelf();
    }
    void SetCash(double cash) { CurrencyManager_SO::Instance().CurrencyHolder().totalCash.SetValue(cash); }
};

TEST_F(PlayerButtonsTest, EachButtonDrawsTheStateOfItsSlot) {
    // The checks below rest on this starting state, so the test stops here if the new game's data
    // differs.
    ASSERT_EQ(SlotAt(0).GetLockStatus(), LockStatus::UNLOCKED);
    ASSERT_NE(SlotAt(0).AssignedPlayer(), nullptr) << "a new player's first slot is seated";
    ASSERT_EQ(SlotAt(1).GetLockStatus(), LockStatus::LOCKED_BUT_UNLOCKABLE);
    EXPECT_TRUE(Active("Level", 0));
    EXPECT_FALSE(Active("Price", 0));
    EXPECT_TRUE(Active("SelectionOutline", 0)) << "the active slot is outlined";
    EXPECT_TRUE(Active("UpgradeButton", 0));
    EXPECT_TRUE(Active("Price", 1));
    EXPECT_FALSE(Active("Level", 1));
    // The expected text is made by the converter from the slot's own price, so neither the price
    // nor its format is repeated here.
    EXPECT_EQ(Button(1).requiredMoneyText->text(),
              CurrencyStringConverter::ToCurrencyString(SlotAt(1).UnlockPrice()));
    // A locked slot is hidden by switching off its image, so the image is asked and not the
    // object's active flag.
    for (int i = 2; i < 5; ++i) EXPECT_FALSE(Button(i).buttonImage->enabled()) << "locked slot " << i << " is hidden";
}

TEST_F(PlayerButtonsTest, PressesGoWhereTheSlotStateSays) {
    SetCash(0);
    Click(1); // unlockable slot 1, not affordable: only the click sound
    SlotAt(3).SetLockStatus(LockStatus::LOCKED_BUT_UNLOCKABLE);
    // No frame runs in this test, so the button is handed its slot again to take up the changed
    // lock status at once.
    Button(3).SlotSwitched(&SlotAt(3));
    Click(3); // index 2 and above open the popup whatever the cash
    SetCash(1e6);
    Click(1);
    Click(0); // the active player: its upgrade panel
    // The first press on slot 1, without cash, has left no entry. The same press with 1e6 in hand
    // is the second one here.
    EXPECT_EQ(requests, (std::vector<std::string>{"unlock 3", "unlock 1", "upgrade"}));

    // An empty unlocked slot asks for a player; a seated one that is not active becomes active.
    requests.clear();
    SlotAt(1).SetLockStatus(LockStatus::UNLOCKED);
    Button(1).SlotSwitched(&SlotAt(1));
    Click(1);
    // The seat is changed without another SlotSwitched, and the next press still goes by it.
    SlotAt(1).AssignedPlayer(SlotAt(0).AssignedPlayer());
    Click(1);
    EXPECT_EQ(requests, (std::vector<std::string>{"inventory 1", "switch 1"}));
    // The slot belongs to the shared court data, so the borrowed player is taken out again.
    SlotAt(1).AssignedPlayer(nullptr);
}

TEST_F(PlayerButtonsTest, ALockedSlotShowsItsTooltipForASecond) {
    Click(2);
    EXPECT_TRUE(Button(2).IsTooltipShown());
    EXPECT_EQ(Button(2).tooltipText->term(), "UNLOCKS_AT") << "the user level is below the slot's";
    for (int i = 0; i < 70; ++i) game.Frame();
    EXPECT_FALSE(Button(2).IsTooltipShown());
    // A press on a locked slot gives only the tooltip and raises none of the four requests.
    EXPECT_TRUE(requests.empty());
}

TEST_F(PlayerButtonsTest, StaminaBarsFollowTheThresholds) {
    Card_Player_SO& player = *SlotAt(0).AssignedPlayer();
    const auto& constants = GameContstansHolder_SO::Instance();
    struct Case {
        float stamina;
        bool tired;
        const std::string& sprite;
        bool lowIndicator;
    };
    // A value equal to a threshold belongs to the lower bar: 90.5 gives bar 3 and 90 gives bar 2,
    // with the same step at 60 and at 10. Tiredness overrides the amount, so 80 shows bar 0 when
    // tired. The low indicator follows tiredness alone and stays off at 10.
    const std::vector<Case> cases = {
        {100, false, constants.StaminaBar3(), false}, {90.5f, false, constants.StaminaBar3(), false},
        {90, false, constants.StaminaBar2(), false},  {61, false, constants.StaminaBar2(), false},
        {60, false, constants.StaminaBar1(), false},  {10.5f, false, constants.StaminaBar1(), false},
        {10, false, constants.StaminaBar0(), false},  {80, true, constants.StaminaBar0(), true},
    };
    for (const Case& c : cases) {
        player.stamina.SetValue(c.stamina);
        player.IsTired = c.tired;
        // Ticked by hand instead of running game frames, so nothing else in the game can change
        // the stamina between setting it and reading the bar.
        Button(0).Tick(0.3f);
        SCOPED_TRACE(std::to_string(c.stamina) + (c.tired ? " tired" : ""));
        EXPECT_TRUE(Button(0).staminaImage->enabled());
        EXPECT_EQ(Button(0).staminaImage->sprite, c.sprite);
        EXPECT_EQ(Active("LowStamina", 0), c.lowIndicator);
    }
    player.IsTired = false;
}

TEST_F(PlayerButtonsTest, NoFreePlayerMarkerOnTheFirstCourt) {
    SlotAt(1).SetLockStatus(LockStatus::UNLOCKED);
    // Gives the bar time to refresh after slot 1 is unlocked, so a missing marker is not just one
    // that has yet to be drawn.
    for (int i = 0; i < 30; ++i) game.Frame();
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Button(i).IsFreePlayerOfferIndicatorOn());
}

} // namespace

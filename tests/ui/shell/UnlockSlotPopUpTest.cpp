// The slot purchase popup in the real game: opened by the slot buttons, its texts, and its buy
// and cancel pressed on screen as a finger presses them; what it bought read back from the save.
#include "tests/host/HeadlessGame.h"

#include "core/data/CurrencyManager_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/UIEventManager.h"
#include "core/save/AllMapData.h"
#include "core/save/CurrencyData.h"
#include "core/save/SaveManager.h"
#include "core/text/CurrencyStringConverter.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "ui/shell/UnlockSlotPopUp.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace {

constexpr const char* kSecondSlotButton = "UI/PlayerLowerNavigationPanel/SlotButtons/Slot2";
constexpr const char* kBuy = "UI/UnlockSlotPopUp/Card/BuyButton";
constexpr const char* kCancel = "UI/UnlockSlotPopUp/Card/CloseButton";

struct UnlockSlotPopUpTest : ::testing::Test {
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    UnlockSlotPopUp* popup = nullptr;
    Slot_SO* second = nullptr; // the first court's second slot, for sale from the start
    int insufficientFunds = 0, cancelled = 0;

    void SetUp() override {
        game.StartUp();
        Frames(20);
        popup = game.host->scene().Find("UI/UnlockSlotPopUp")->GetComponent<UnlockSlotPopUp>();
        second = CalculatorHelper_SO::Instance().GetActiveMap()->slots.at(1);
        ASSERT_EQ(second->GetLockStatus(), LockStatus::LOCKED_BUT_UNLOCKABLE);
        UIEventManager::OnOpenInsufficientFundsPopup.Subscribe(this, [this](CurrencyType) { ++insufficientFunds; });
        UIEventManager::OnUnlockSlotPopUpCanceled.Subscribe(this, [this] { ++cancelled; });
    }
    void TearDown() override {
        UIEventManager::OnOpenInsufficientFundsPopup.Unsubscribe(this);
        UIEventManager::OnUnlockSlotPopUpCanceled.Unsubscribe(this);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) game.Frame();
    }
    void SetCash(double cash) { CurrencyManager_SO::Instance().CurrencyHolder().totalCash.SetValue(cash); }
    double Cash() const { return CurrencyManager_SO::Instance().TotalCashAmount(); }
    void Press(const char* path) { ASSERT_TRUE(game.Press(path)) << path; }
    // Pressed from the slot button, then past the opening, when its buttons take presses.
    void OpenFromTheSlotButton() {
        Press(kSecondSlotButton);
        Press(kSecondSlotButton); // a double press asks twice
        ASSERT_TRUE(popup->IsOpen);
        Frames(30);
    }
};

TEST_F(UnlockSlotPopUpTest, BuyingUnlocksTheSlotOncePaysItsPriceOnceAndSavesBoth) {
    SetCash(1e4);
    Frames(20); // the button's price refresh
    OpenFromTheSlotButton();
    EXPECT_EQ(popup->shownSlot(), second);
    EXPECT_EQ(game.host->scene().Find("UI/UnlockSlotPopUp/Card/HeaderText")->GetComponent<engine::Text>()->text(),
              "Unlock the second slot");
    const double price = second->UnlockPrice();
    EXPECT_EQ(popup->priceText->text(), "<sprite=1> " + CurrencyStringConverter::ConvertCurrencyToString(price));

    const double before = Cash();
    Press(kBuy);
    Press(kBuy); // a double press on the buy button
    EXPECT_FALSE(popup->IsOpen);
    EXPECT_EQ(second->GetLockStatus(), LockStatus::UNLOCKED);
    EXPECT_DOUBLE_EQ(Cash(), before - price) << "paid once";
    Frames(60);
    EXPECT_FALSE(popup->IsOpen) << "the second request on the slot button did not queue a second purchase";
    EXPECT_FALSE(popup->IsOnQueue());

    const auto currency = CurrencyData::FromJson(nlohmann::json::parse(store.GetFlushedString(SaveManager::CurrencyDataKey, "{}")));
    const auto maps = AllMapData::FromJson(nlohmann::json::parse(store.GetFlushedString(SaveManager::AllMapDataKey, "{}")));
    EXPECT_DOUBLE_EQ(currency.totalCash, before - price) << "the spent cash reached the store with the slot";
    ASSERT_TRUE(maps.mapVariablesDatas.at(0).slots);
    EXPECT_EQ(maps.mapVariablesDatas.at(0).slots->at(1).lockStatus, LockStatus::UNLOCKED);
    EXPECT_EQ(insufficientFunds, 0);
}

TEST_F(UnlockSlotPopUpTest, APressDuringTheOpeningBuysNothing) {
    SetCash(1e4);
    Frames(20);
    Press(kSecondSlotButton);
    ASSERT_TRUE(popup->IsOpen);
    Press(kBuy);
    EXPECT_TRUE(popup->IsOpen);
    EXPECT_EQ(second->GetLockStatus(), LockStatus::LOCKED_BUT_UNLOCKABLE);
}

TEST_F(UnlockSlotPopUpTest, TooLittleCashOrACancelChangesNothing) {
    struct Case {
        const char* name;
        const char* press;
        int insufficientFunds, cancelled;
    };
    // The popup opens for a slot of index 1 only when the price is there; the cash falls meanwhile.
    for (const Case& c : {Case{"buy", kBuy, 1, 0}, Case{"cancel", kCancel, 0, 1}}) {
        SCOPED_TRACE(c.name);
        insufficientFunds = cancelled = 0;
        SetCash(1e4);
        Frames(20);
        OpenFromTheSlotButton();
        const double price = second->UnlockPrice();
        SetCash(price - 1);
        Press(c.press);
        EXPECT_FALSE(popup->IsOpen);
        EXPECT_EQ(second->GetLockStatus(), LockStatus::LOCKED_BUT_UNLOCKABLE);
        EXPECT_EQ(Cash(), price - 1) << "nothing spent, nothing granted";
        EXPECT_EQ(insufficientFunds, c.insufficientFunds);
        EXPECT_EQ(cancelled, c.cancelled);
        // The store's insufficient-funds popup, shown for the short purchase, is closed as a player would.
        UIEventManager::CloseInsufficientFundsPopup();
        Frames(1);
    }
}

TEST_F(UnlockSlotPopUpTest, TheBackKeyCancels) {
    UIEventManager::OpenUnlockSlotPopUp(second);
    ASSERT_TRUE(popup->IsOpen);
    popup->OnAndroidBackButtonClicked();
    EXPECT_FALSE(popup->IsOpen);
    EXPECT_EQ(cancelled, 1);
}

TEST_F(UnlockSlotPopUpTest, ASlotNoLongerForSaleGivesItsPlaceInTheLaneBack) {
    Slot_SO* first = CalculatorHelper_SO::Instance().GetActiveMap()->slots.at(0);
    ASSERT_EQ(first->GetLockStatus(), LockStatus::UNLOCKED);
    UIEventManager::OpenUnlockSlotPopUp(first);
    EXPECT_FALSE(popup->IsOpen);
    EXPECT_FALSE(popup->IsOnQueue());
    UIEventManager::OpenUnlockSlotPopUp(second); // the lane is free for the next one
    EXPECT_TRUE(popup->IsOpen);
}

TEST(UnlockSlotPopUpOrdinal, TheOrdinalWordIsKeyedByTheLastDigitOfThePosition) {
    EXPECT_EQ(UnlockSlotPopUp::OrdinalKey(0), "ORDINAL1");
    EXPECT_EQ(UnlockSlotPopUp::OrdinalKey(9), "ORDINAL0");
    EXPECT_EQ(UnlockSlotPopUp::OrdinalKey(11), "ORDINAL2");
}

} // namespace

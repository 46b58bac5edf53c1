// The booster details screen in the real game scene, reached by real presses: from a row of the
// boosters list and from the inventory's booster menu. It follows the booster's timers once a
// second from the game's frames, uses the booster and closes back to the list, and stops its body
// when it closes.
#include "tests/host/HeadlessGame.h"

#include "core/data/AllBoosterCards_SO.h"
#include "core/data/BoosterTimer.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/UIEventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/cards/boosters/BoosterDetailsPanel.h"
#include "ui/cards/boosters/BoostersPanel.h"
#include "ui/cards/details/BoosterDetailPanelControllers.h"
#include "ui/cards/inventory/InventoryPopupNavigationMenus.h"
#include "ui/cards/inventory/InventoryUIManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kDetails = "UI/BoosterDetailsPanel/Content/";

struct BoosterDetailsPanelTest : ::testing::Test {
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    BoostersPanel* list = nullptr;
    BoosterDetailsPanel* details = nullptr;
    Card_Booster_SO* booster = nullptr;

    void SetUp() override {
        game.StartUp();
        for (int f = 0; f < 120; ++f) game.Frame();
        list = game.host->scene().Find("UI/BoostersPanel")->GetComponent<BoostersPanel>();
        details = game.host->scene().Find("UI/BoosterDetailsPanel")->GetComponent<BoosterDetailsPanel>();
        for (Card_Booster_SO* card : AllBoosterCards_SO::Instance().BoosterCards()) card->CardCount().SetValue(0);
        booster = AllBoosterCards_SO::Instance().BoosterCards().at(0);
    }
    void TearDown() override {
        auto& globals = GlobalVariablesHolder_SO::Instance();
        globals.BoosterCooldownTimers().clear();
        globals.ActiveBoosterTimers().clear();
    }
    void Frames(int n) {
        for (int f = 0; f < n; ++f) game.Frame();
    }
    bool Shown(const std::string& part) {
        engine::GameObject* node = game.host->scene().Find(kDetails + part);
        return node && node->activeInHierarchy();
    }
    void PressRowDetails() {
        UIEventManager::OpenBoosterPanel(QueueType::Original);
        Frames(1);
        ASSERT_TRUE(list->IsShown);
        ASSERT_TRUE(game.Press("UI/BoostersPanel/Content/List/BoosterRow1/DetailsButton"));
        Frames(1);
        ASSERT_TRUE(details->IsShown);
    }
};

TEST_F(BoosterDetailsPanelTest, ARowOpensItsBoosterWhichTurnsUsableWithinASecondOfItsCooldownEnding) {
    booster->CardCount().SetValue(2);
    GlobalVariablesHolder_SO::Instance().BoosterCooldownTimers().push_back(std::make_shared<GlobalBoosterTimer>(booster->Id(), 1.5f));
    PressRowDetails();
    EXPECT_EQ(details->booster(), booster);
    const auto* type = game.host->scene().Find(kDetails + "Type")->GetComponent<engine::Text>();
    EXPECT_EQ(type->text(), booster->LocalizedType());
    EXPECT_TRUE(Shown("SkipCooldownPanel"));
    EXPECT_FALSE(Shown("UsePanel"));
    EXPECT_TRUE(Shown("State"));

    Frames(60); // 1 s: still cooling down
    EXPECT_TRUE(Shown("SkipCooldownPanel"));
    Frames(95); // the cooldown ended at 1.5 s; the refresh after it comes within a second
    EXPECT_FALSE(Shown("SkipCooldownPanel"));
    EXPECT_TRUE(Shown("UsePanel/UseButton"));
    EXPECT_FALSE(Shown("UsePanel/WhereToGetButton"));

    // Used from here: it runs, the screen closes, and the list under it shows the running row.
    ASSERT_TRUE(game.Press(kDetails + "UsePanel/UseButton"));
    Frames(2);
    const auto running = booster->GetActiveBoosterTimer();
    ASSERT_TRUE(running && !running->CheckIsTimeExpired());
    EXPECT_EQ(booster->CardCount().Value(), 1);
    EXPECT_FALSE(details->IsOpen);
    EXPECT_FALSE(details->boosterDetailPanelController->IsControllerEnabled());
    ASSERT_TRUE(list->IsShown);
    EXPECT_TRUE(game.host->scene().Find("UI/BoostersPanel/Content/List/BoosterRow1/Active")->activeSelf());
}

TEST_F(BoosterDetailsPanelTest, TheInventoryMenuOpensItAndARunningBoosterShowsItsStateBarAndCountdown) {
    booster->CardCount().SetValue(2); // one left while it runs
    booster->UseBooster();
    const auto running = booster->GetActiveBoosterTimer();
    ASSERT_TRUE(running);
    running->ElapsedTime = running->Lifetime / 4;

    auto* menu = game.host->scene().Find("UI/InventoryBoosterPopupNavigationMenu")->GetComponent<InventoryBoosterPopupNavigationMenu>();
    UIEventManager::OpenInventoryPanel(InventoryOpenState::Normal, QueueType::Original, nullptr);
    Frames(1);
    UIEventManager::OpenInventoryBoosterPopUpNavigationMenu(booster, {200, 500, 0}, nullptr);
    ASSERT_TRUE(menu->IsActive());
    menu->detailsButton->onClick.Invoke();
    // Asked again while it waits for its turn: still one screen, closed by one close.
    UIEventManager::OpenBoosterDetailsPanel(booster, QueueType::Original);
    Frames(2);
    ASSERT_TRUE(details->IsShown);
    EXPECT_EQ(details->booster(), booster);
    // Its cooldown runs from the start: with a card left the bottom offers the skip, not the use.
    EXPECT_FALSE(Shown("UsePanel"));
    EXPECT_TRUE(Shown("SkipCooldownPanel"));
    EXPECT_TRUE(Shown("ActiveBar"));
    EXPECT_TRUE(Shown("ActiveCountdown"));
    EXPECT_EQ(game.host->scene().Find(kDetails + "State/Label")->GetComponent<engine::Text>()->term(), "ACTIVE");
    EXPECT_NEAR(game.host->scene().Find(kDetails + "ActiveBar/Fill")->GetComponent<engine::Image>()->fillAmount(), 0.75f, 0.02f);

    ASSERT_TRUE(game.Press(kDetails + "CloseButton"));
    Frames(2);
    EXPECT_FALSE(details->IsOpen);
    EXPECT_FALSE(details->IsOnQueue());
    Frames(120);
    EXPECT_FALSE(details->IsOpen) << "no second entry reopened it";
}

} // namespace

/*
 * Drives the inventory's filter dropdown with simulated clicks and checks which cards it hands
 * over, in what order and how often. A click enters through the control's pointer handler, the
 * dropdown works out filter and sort from its toggles, and the rebuilt list lands in
 * RecordingHost, where the tests read it. Init must come before the clicks, as it binds the
 * controls to the host and applies the default filter and sort without a rebuild. The cards live
 * in shared assets that the tests change, so the fixture unloads them before and after each test.
 */
#include "ui/cards/inventory/InventoryFilterDropdownController.h"

#include "core/data/AllBoosterCards_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/ShippedContent.h"
#include "core/data/Slot_SO.h"
#include "engine/core/Scene.h"
#include "engine/ui/PointerEvents.h"
#include "store/packs/AllPacks_SO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Stands in for the inventory screen. It keeps the last list and counts the calls, so a test can
// tell a rebuild that gave the same cards from no rebuild at all.
struct RecordingHost : InventoryFilterDropdownHost {
    std::vector<Card_Base_SO*> shown;
    bool playerTab = false;
    int rebuilds = 0;
    int menuCloses = 0;
    void ShowFilteredCards(const std::vector<Card_Base_SO*>& cards, bool isPlayerTab) override {
        // Copied, so the list stays readable after the call has returned.
        shown = cards;
        playerTab = isPlayerTab;
        ++rebuilds;
    }
    void CloseCardMenus() override { ++menuCloses; }
};

// The dropdown over the shipped catalogue, every toggle and button on its own object.
struct DropdownTest : ::testing::Test {
    engine::Scene scene;
    RecordingHost host;
    InventoryFilterDropdownController* dropdown = nullptr;
    // A test points a card at this slot. The destructor body unloads the cards before the members
    // are destroyed, so no card outlives the slot it refers to.
    Slot_SO slot;

    // Gives every component an object of its own, so that hiding one control leaves the others
    // alone. The scene owns the object; the returned pointer is only borrowed.
    template <typename T>
    T* Make(const std::string& name) {
        return &scene.CreateGameObject(name).AddComponent<T>();
    }
    // Builds a sort toggle whose caption tells its direction: "Stars" with true reads "Stars
    // high", with false "Stars low". Both captions are in place before SecondToggle sets the
    // starting direction.
    DoubleToggleWithText* SortToggle(const std::string& name, bool direction) {
        auto* toggle = Make<DoubleToggleWithText>(name);
        toggle->text = &toggle->gameObject().AddComponent<engine::Text>();
        toggle->secondOnText = name + " high";
        toggle->secondOffText = name + " low";
        toggle->SecondToggle(direction);
        return toggle;
    }

    DropdownTest() {
        ShippedContent::Use();
        // Drops cards that an earlier test may have changed, so the next Instance() call starts
        // from the shipped values.
        DataAsset<AllPlayerCards_SO>::Unload();
        DataAsset<AllBoosterCards_SO>::Unload();
        DataAsset<AllPacks_SO>::Unload(); // its packs point at the cards
        // The timers live in another holder, which the unloads above do not touch, so they are
        // cleared separately.
        GlobalVariablesHolder_SO::Instance().boosterCooldownTimers.clear();
        dropdown = Make<InventoryFilterDropdownController>("Dropdown");
        auto& d = *dropdown;
        d.legendaryToggle = Make<engine::Toggle>("Legendary");
        d.epicToggle = Make<engine::Toggle>("Epic");
        d.rareToggle = Make<engine::Toggle>("Rare");
        d.commonToggle = Make<engine::Toggle>("Common");
        d.starsToggle = SortToggle("Stars", true);
        // The only sort toggle that starts with false, so the tests can see that a first click
        // uses each toggle's own direction and not a fixed one.
        d.unlockorderToggle = SortToggle("Unlock", false);
        d.profitabilyToggle = SortToggle("Profit", true);
        d.stockcountToggle = SortToggle("Stock", true);
        d.starupreadyToggle = Make<engine::Toggle>("Ready");
        d.unlockedToggle = Make<engine::Toggle>("Unlocked");
        d.unassigned = Make<engine::Toggle>("Unassigned");
        d.oncooldownToggle = Make<engine::Toggle>("Cooldown");
        d.instockToggle = Make<engine::Toggle>("InStock");
        d.OpenCloseButton = Make<engine::Button>("Open");
        d.ResetButton = Make<engine::Button>("Reset");
        d.HiddenCloseButton = Make<engine::Button>("Catcher");
        d.OpenCloseButtonBgImage = Make<engine::Image>("OpenBg");
        d.OpenCloseButtonImage = Make<engine::Image>("OpenIcon");
        d.content = &scene.CreateGameObject("Content");
        d.background = &scene.CreateGameObject("Background");
        // Both start hidden, so that only opening the dropdown can make them active.
        d.content->SetActive(false);
        d.background->SetActive(false);
        d.playerTabObjects = {&scene.CreateGameObject("PlayerSorts")};
        d.boosterTabObjects = {&scene.CreateGameObject("BoosterSorts")};
        d.CrossSprite = "Cross";
        d.ArrowDownSprite = "ArrowDown";
        d.OpenedButtonSprite = "Opened";
        d.ClosedButtonSprite = "Closed";
    }
    ~DropdownTest() override {
        DataAsset<AllPlayerCards_SO>::Unload();
        DataAsset<AllBoosterCards_SO>::Unload();
        DataAsset<AllPacks_SO>::Unload(); // its packs point at the cards
        GlobalVariablesHolder_SO::Instance().boosterCooldownTimers.clear();
    }

    // Goes in where a real pointer click would, instead of setting isOn, so the control's own
    // reaction is tested too. The cast to a reference throws if the control takes no clicks, which
    // fails the test instead of skipping the click.
    static void Click(engine::Selectable* control) {
        engine::PointerEventData data;
        dynamic_cast<engine::PointerClickHandler&>(*control).OnPointerClick(data);
    }
    // Refers to the asset's own list, so changes to its cards are what the dropdown sees. The
    // reference is good only until the asset is unloaded.
    static const std::vector<Card_Player_SO*>& Players() { return AllPlayerCards_SO::Instance().PlayerCards(); }
};

TEST_F(DropdownTest, WithNothingChosenTheTabShowsItsWholeCatalogueByDescendingPoints) {
    auto& cards = Players();
    cards[3]->newCardIconSeenStatus = SeenStatus::Not_Seen;
    cards[5]->lockStatus = LockStatus::UNLOCKED;
    // Ready gives 400 points and unlocked 300, so this card scores 700 and its 1000 copies add
    // nothing.
    cards[5]->cardCount.SetValue(1000); // ready for its next star
    cards[9]->lockStatus = LockStatus::UNLOCKED;
    cards[12]->cardCount.SetValue(1);
    // With a single copy the card is not ready, so it scores just its count of 1, above the locked
    // cards with 0.
    cards[12]->starLevel.SetValue(1); // locked, owning one, short of its next star
    dropdown->Init(host);
    EXPECT_EQ(host.rebuilds, 0) << "Init sets the toggles but does not rebuild";
    dropdown->ShowByFilter();
    ASSERT_EQ(host.shown.size(), cards.size());
    EXPECT_TRUE(host.playerTab);
    EXPECT_EQ(host.shown[0], cards[5]) << "ready and unlocked (700) before unseen (500)";
    EXPECT_EQ(host.shown[1], cards[3]);
    EXPECT_EQ(host.shown[2], cards[9]);
    EXPECT_EQ(host.shown[3], cards[12]) << "a locked card owning one before those owning none";
    // With a strict comparison, neighbours of equal points pass and only a card with more points
    // than the one before it fails. Many catalogue cards tie, and their order is left open.
    EXPECT_TRUE(std::is_sorted(host.shown.begin(), host.shown.end(), [](auto* a, auto* b) {
        return InventorySortExtensions::GetSortPoint(*a) > InventorySortExtensions::GetSortPoint(*b);
    }));

    // False selects the booster tab, which brings its own catalogue and its own group of sort
    // objects.
    dropdown->OnPanelTypeChanged(false);
    dropdown->ShowByFilter();
    EXPECT_FALSE(host.playerTab);
    EXPECT_EQ(host.shown.size(), AllBoosterCards_SO::Instance().BoosterCards().size());
    EXPECT_FALSE(dropdown->playerTabObjects[0]->activeSelf());
    EXPECT_TRUE(dropdown->boosterTabObjects[0]->activeSelf());
}

// Rarities are joined by "or", since a card has just one, while conditions are joined by "and".
TEST_F(DropdownTest, RarityTogglesWidenAndConditionTogglesNarrow) {
    auto& cards = Players();
    // Three unlocked players, of which one gets a slot, leave the two that are expected further
    // down.
    for (int i : {0, 1, 2}) cards[i]->lockStatus = LockStatus::UNLOCKED;
    cards[1]->slot = &slot;
    dropdown->Init(host);

    // Counts straight from the catalogue, so the expected sizes follow the shipped content.
    const auto countOf = [&](Rarity rarity) {
        return std::count_if(cards.begin(), cards.end(), [&](auto* c) { return c->rarity == rarity; });
    };
    Click(dropdown->legendaryToggle.Get());
    EXPECT_EQ(static_cast<long>(host.shown.size()), countOf(Rarity::LEGENDARY));
    Click(dropdown->epicToggle.Get());
    EXPECT_EQ(static_cast<long>(host.shown.size()), countOf(Rarity::LEGENDARY) + countOf(Rarity::EPIC));
    for (auto* card : host.shown) EXPECT_TRUE(card->rarity == Rarity::LEGENDARY || card->rarity == Rarity::EPIC);

    // A second click switches a rarity off again, so that only the two conditions narrow the list
    // from here on.
    Click(dropdown->legendaryToggle.Get());
    Click(dropdown->epicToggle.Get());
    Click(dropdown->unlockedToggle.Get());
    Click(dropdown->unassigned.Get());
    EXPECT_EQ(host.shown.size(), 2u) << "only unlocked players outside every slot";
    EXPECT_TRUE(std::find(host.shown.begin(), host.shown.end(), cards[1]) == host.shown.end());

    // The booster tab's conditions ignore the player tab's toggles.
    AllBoosterCards_SO::Instance().BoosterCards()[0]->cardCount.SetValue(2);
    // Unlocked and unassigned are still on here. No booster meets either of them, so applying them
    // on this tab would leave the list empty.
    dropdown->OnPanelTypeChanged(false);
    Click(dropdown->instockToggle.Get());
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0], AllBoosterCards_SO::Instance().BoosterCards()[0]);
}

TEST_F(DropdownTest, SortTogglesAreOneExclusiveGroupAndClickingTheActiveOneFlipsIt) {
    dropdown->Init(host);
    // The steps build on each other: every click starts from the toggle and direction that the
    // step before left behind, so their order matters.
    const struct {
        DoubleToggleWithText* click;
        InventorySort sort;
        const char* caption;
    } steps[] = {
        {dropdown->starsToggle.Get(), InventorySort::StarsHigh, "Stars high"}, // on with its authored direction
        {dropdown->starsToggle.Get(), InventorySort::StarsLow, "Stars low"},
        {dropdown->starsToggle.Get(), InventorySort::StarsHigh, "Stars high"}, // two clicks: back, never None
        {dropdown->unlockorderToggle.Get(), InventorySort::UnlockOrderLast, "Unlock low"},
        {dropdown->profitabilyToggle.Get(), InventorySort::ProfitabilityMost, "Profit high"},
        {dropdown->starsToggle.Get(), InventorySort::StarsHigh, "Stars high"}, // keeps the direction it had
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.caption);
        Click(step.click);
        EXPECT_EQ(dropdown->GetSort(), step.sort);
        EXPECT_EQ(step.click->text->text(), step.caption);
        EXPECT_EQ(dropdown->LastSortToggle(), step.click);
        // Counts the toggles that are on, as a bool adds 0 or 1. The sum must be 1: choosing one
        // sort switches the previous one off, and clicking the active one does not switch it off.
        int on = 0;
        for (auto* t : {dropdown->starsToggle.Get(), dropdown->unlockorderToggle.Get(), dropdown->profitabilyToggle.Get(),
                        dropdown->stockcountToggle.Get()}) {
            on += t->isOn();
        }
        EXPECT_EQ(on, 1);
    }
    // The rebuild after the flip sorts by the new direction.
    auto& cards = Players();
    // The last step left Stars on and high. With five stars this card would lead that order, so
    // after the flip to low it has to come last.
    cards[0]->starLevel.SetValue(5);
    Click(dropdown->starsToggle.Get());
    ASSERT_FALSE(host.shown.empty());
    EXPECT_EQ(dropdown->GetSort(), InventorySort::StarsLow);
    EXPECT_EQ(host.shown.back(), cards[0]);
}

TEST_F(DropdownTest, ShowByFilterSetsTogglesAndDirectionThenRebuildsOnce) {
    dropdown->Init(host);
    // Each case asks for the opposite of the direction its toggle was built with, so a direction
    // that was not applied would be noticed.
    const struct {
        InventorySort sort;
        DoubleToggleWithText* toggle;
        bool direction;
    } cases[] = {
        {InventorySort::StarsLow, dropdown->starsToggle.Get(), false},
        {InventorySort::UnlockOrderFirst, dropdown->unlockorderToggle.Get(), true},
        {InventorySort::ProfitabilityLeast, dropdown->profitabilyToggle.Get(), false},
    };
    for (const auto& c : cases) {
        // Taken anew for each case. The call changes several toggles and a direction, and if each
        // change rebuilt the list the count would rise by more than one.
        const int before = host.rebuilds;
        dropdown->ShowByFilter(InventoryFilter::rare | InventoryFilter::unlocked, c.sort);
        EXPECT_EQ(host.rebuilds, before + 1);
        EXPECT_EQ(dropdown->GetSort(), c.sort);
        EXPECT_EQ(c.toggle->SecondToggle(), c.direction);
        EXPECT_EQ(dropdown->LastSortToggle(), c.toggle);
        EXPECT_TRUE(dropdown->rareToggle->isOn());
        EXPECT_TRUE(dropdown->unlockedToggle->isOn());
        EXPECT_FALSE(dropdown->epicToggle->isOn());
    }
    dropdown->OnPanelTypeChanged(false);
    // An empty filter must also switch off what the earlier calls switched on, so the rare toggle
    // is checked again below.
    dropdown->ShowByFilter(InventoryFilter::none, InventorySort::StockCountLess);
    EXPECT_EQ(dropdown->GetSort(), InventorySort::StockCountLess);
    EXPECT_FALSE(dropdown->rareToggle->isOn());
}

TEST_F(DropdownTest, ResetClearsTheSortButRemembersTheActiveToggleAndItsDirection) {
    // Set before Init, because these defaults are what both Init and the reset button apply.
    dropdown->FilterDefault = InventoryFilter::none;
    dropdown->SortDefault = InventorySort::None;
    dropdown->Init(host);
    Click(dropdown->unlockorderToggle.Get()); // UnlockOrderLast
    Click(dropdown->unlockorderToggle.Get()); // flipped: UnlockOrderFirst
    Click(dropdown->commonToggle.Get());
    Click(dropdown->ResetButton.Get());
    // No sort is active now, yet the dropdown still remembers which toggle was used last and which
    // way it pointed.
    EXPECT_EQ(dropdown->GetSort(), InventorySort::None);
    EXPECT_FALSE(dropdown->commonToggle->isOn());
    EXPECT_EQ(host.shown.size(), Players().size());
    EXPECT_EQ(dropdown->LastSortToggle(), dropdown->unlockorderToggle.Get());

    // The toggle is off after the reset, so this click only switches it on. Flipping needs a
    // toggle that is already on, so the direction stays at first.
    Click(dropdown->unlockorderToggle.Get());
    EXPECT_EQ(dropdown->GetSort(), InventorySort::UnlockOrderFirst) << "on again with its old direction";
    EXPECT_TRUE(dropdown->unlockorderToggle->isOn());
}

TEST_F(DropdownTest, AuthoredDefaultsApplyAtInitAndOnReset) {
    dropdown->FilterDefault = InventoryFilter::legendary;
    dropdown->SortDefault = InventorySort::StarsLow;
    dropdown->Init(host);
    EXPECT_TRUE(dropdown->legendaryToggle->isOn());
    EXPECT_EQ(dropdown->GetSort(), InventorySort::StarsLow);
    // Moves both settings away from their defaults, legendary off and the sort to profitability,
    // so that the reset has something to restore.
    Click(dropdown->legendaryToggle.Get());
    Click(dropdown->profitabilyToggle.Get());
    Click(dropdown->ResetButton.Get());
    EXPECT_TRUE(dropdown->legendaryToggle->isOn());
    EXPECT_EQ(dropdown->GetSort(), InventorySort::StarsLow);
    for (auto* card : host.shown) EXPECT_EQ(card->rarity, Rarity::LEGENDARY);
}

TEST_F(DropdownTest, TheOpenButtonAndTheCatcherToggleTheDropdownAndOpeningClosesCardMenus) {
    dropdown->Init(host);
    dropdown->Init(host); // bound again: one click still acts once
    // The fixture leaves the catcher as it was created, so it is Init that hides it while the
    // dropdown is closed.
    EXPECT_FALSE(dropdown->HiddenCloseButton->gameObject().activeSelf());
    // If the second Init had bound the button twice, this click would open the dropdown and close
    // it again, and the checks below would find it hidden.
    Click(dropdown->OpenCloseButton.Get());
    EXPECT_TRUE(dropdown->content->activeSelf());
    EXPECT_TRUE(dropdown->background->activeSelf());
    EXPECT_TRUE(dropdown->HiddenCloseButton->gameObject().activeSelf());
    EXPECT_EQ(dropdown->OpenCloseButtonBgImage->sprite, "Opened");
    EXPECT_EQ(dropdown->OpenCloseButtonImage->sprite, "Cross");
    EXPECT_EQ(host.menuCloses, 1);
    Click(dropdown->HiddenCloseButton.Get());
    EXPECT_FALSE(dropdown->content->activeSelf());
    EXPECT_FALSE(dropdown->HiddenCloseButton->gameObject().activeSelf());
    EXPECT_EQ(dropdown->OpenCloseButtonBgImage->sprite, "Closed");
    EXPECT_EQ(dropdown->OpenCloseButtonImage->sprite, "ArrowDown");
    // Still 1: card menus are closed when the dropdown opens, not when it closes.
    EXPECT_EQ(host.menuCloses, 1);

    const int before = host.rebuilds;
    Click(dropdown->starsToggle.Get());
    EXPECT_EQ(host.rebuilds, before + 1) << "toggle handlers are replaced, not added, by a second Init";
}

} // namespace

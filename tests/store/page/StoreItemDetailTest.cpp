// The store item detail popup and the drop-rate panel in the real game scene: what the popup shows
// for an item (its buy buttons, large pack colour, entries, restock countdown), the possible cards of
// the pack the footer names and only those, the rate texts and the rows of the odds the draw uses,
// and the cash packs' income texts.
#include "tests/host/HeadlessGame.h"

#include "core/data/GameContstansHolder_SO.h"
#include "core/data/Stock_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/items/BuyButton_BASE.h"
#include "store/items/StoreItems_SO.h"
#include "store/loot/LootOdds.h"
#include "store/packs/AllPacks_SO.h"
#include "store/packs/Pack_Random_SO.h"
#include "store/page/DropRatePanel.h"
#include "store/page/PossibleItemsInStoreItemDetailPanel.h"
#include "store/page/StoreDetailInfoItems.h"
#include "store/page/StoreFrontCardUIs.h"
#include "store/page/StoreItemDetailPanel.h"
#include "store/page/StoreItemDetailUI.h"
#include "tests/store/items/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

struct StoreItemDetailTest : ::testing::Test {
    // Comes before the game because the game is constructed from it.
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    StoreItemDetailPanel* popup = nullptr;
    StoreItemDetailUI* ui = nullptr;

    void SetUp() override {
        game.StartUp();
        // The scene runs for 120 frames before the popup is looked up, so start-up work spread
        // over frames does not mix with what a test does.
        for (int f = 0; f < 120; ++f) game.Frame();
        popup = game.host->scene().Find("UI/StoreItemDetailPanel")->GetComponent<StoreItemDetailPanel>();
        ui = popup->storeItemDetailUi.Get();
    }
    // A popup left open by a test is closed while its game still exists.
    void TearDown() override {
        if (popup->IsOpen) UIEventManager::CloseStoreItemDetailPanel();
    }
    // The name must be in the catalogue, since the result is dereferenced at once. The item is
    // shared, so a test that changes it has to restore it.
    static StoreItem& Item(const char* name) { return *StoreItems_SO::Instance().FindItem(name); }
    void Open(StoreItem& item) {
        UIEventManager::OpenStoreItemDetailPanel(&item);
        for (int f = 0; f < 5; ++f) game.Frame();
        // A fatal failure here leaves only this helper; the calling test goes on after it.
        ASSERT_TRUE(popup->IsOpen);
    }
    // Returns a set of names, so comparing it finds missing and extra buttons alike and does not
    // depend on their order. Only the button's own active flag is read, not those of its parents.
    std::set<std::string> ShownButtons() {
        std::set<std::string> shown;
        for (BuyButton_BASE* button : ui->BuyButtons())
            if (button->gameObject().activeSelf()) shown.insert(button->gameObject().name());
        return shown;
    }
};

TEST_F(StoreItemDetailTest, APremiumPackShowsItsGoldButtonsItsRarityAndItsEntries) {
    Open(Item("Epic Pack Store Item"));
    EXPECT_EQ(ShownButtons(), (std::set<std::string>{"BuyWithGold", "BuyFiveWithGold"}));
    EXPECT_EQ(StoreItemDetailUI::PackTextureIndex(Item("Epic Pack Store Item")), 3);
    // The expected colour comes from the game constants, so a change of palette does not break the
    // check.
    EXPECT_EQ(ui->largePack->color, GameContstansHolder_SO::Instance().RarityColors()[Rarity::EPIC]);
    EXPECT_TRUE(ui->dropRatesUI->IsPanelShown());
    EXPECT_TRUE(ui->possibleItemsInThisPackUI->IsPanelShown());
    EXPECT_FALSE(ui->costsRealMoneyUI->IsPanelShown());
    EXPECT_FALSE(ui->stockPanelUI->IsPanelShown()) << "no stock, no countdown";
    EXPECT_EQ(ui->packNameUiForStoreItem->packNameText->text(), Item("Epic Pack Store Item").PackName());
}

TEST_F(StoreItemDetailTest, ASoldOutDailyPackShowsItsRestockCountdownUntilTheRestock) {
    StoreItem& daily = Item("Daily Ads Pack Store Item");
    EXPECT_EQ(StoreItemDetailUI::PackTextureIndex(daily), 1);
    Open(daily);
    EXPECT_EQ(ShownButtons(), (std::set<std::string>{"BuyWithVideo"}));
    EXPECT_FALSE(ui->stockPanelUI->IsPanelShown());

    // Sold out while shown: the countdown appears and counts.
    daily.StockSO()->stockCountVariable.SetValue(0);
    // The stock value was set directly, so the event is raised by hand to make the open popup read
    // it again.
    EventManager::StockHasChanged(daily.StockSO());
    ASSERT_TRUE(ui->stockPanelUI->IsPanelShown());
    // The countdown text is written as frames pass. Only its presence is checked, because its
    // value depends on the clock.
    for (int f = 0; f < 30; ++f) game.Frame();
    EXPECT_FALSE(ui->stockPanelUI->timerTextElements.firstTimeText->text().empty());

    // The restock's end hides it.
    EventManager::TimerIsDoneForUnbiasedObject(ui->stockPanelUI->unbiasedTimerObject.get());
    // The end was announced by the event alone, with the panel's own timer object as its argument,
    // so the test does not wait for the real restock time.
    EXPECT_FALSE(ui->stockPanelUI->IsPanelShown());
    // The stock belongs to the shared item and would otherwise stay at zero for later tests.
    daily.StockSO()->SetStockCountToDefault();
}

TEST_F(StoreItemDetailTest, ThePossibleCardsAreThoseOfThePackTheFooterNamedAndNoOthers) {
    auto* list = game.host->scene().Find("UI/StoreItemDetailPanel/Card/PossibleItemsPanel")->GetComponent<CardsListView_Store>();
    Open(Item("Legendary Pack Store Item"));
    // Calls the footer's handler directly; it works on the item the popup was opened with.
    popup->OnShowPossibleItemsInThisPack();
    const auto& legendary = *AllPacks_SO::Instance().FindPack<Pack_Random_SO>("LegendaryPack");
    // Keyed by type and id together, since ids are only unique within a type: player:1 and
    // booster:1 are different cards.
    std::set<std::pair<CardType, int>> expected;
    for (Card_Base_SO* card : legendary.GetPossibleCards()) expected.emplace(card->type(), card->Id());
    // Equal sets mean that no card is missing and none is added. The next check asks for one
    // widget per listed card.
    EXPECT_EQ(list->UniqueSet, expected);
    EXPECT_EQ(list->allCardWidgets.size(), list->AllPossibleCardsList.size());

    // An item whose random pack is its second reward still lists that pack; one with none lists
    // nothing rather than the previous item's cards.
    storetest::FakePack notRandom;
    // The first reward is a pack that is not random, so finding RarePack below shows that the
    // search goes on past it.
    auto item = storetest::PackItem("Mixed", storetest::PriceOf<StorePriceGold>(10), &notRandom);
    auto second = std::make_unique<PackStoreReward>();
    second->pack = AllPacks_SO::Instance().FindPack("RarePack");
    item->rewards.push_back(std::move(second));
    EXPECT_EQ(PossibleItemsInStoreItemDetailPanel::ListedPack(*item), AllPacks_SO::Instance().FindPack("RarePack"));
    // Leaves only the pack that is not random. The list still holds the legendary cards from
    // above, so its being empty afterwards shows that it was cleared.
    item->rewards.pop_back();
    ui->possibleItemsPanel->ShowForItem(*item);
    EXPECT_TRUE(list->AllPossibleCardsList.empty());
    EXPECT_TRUE(list->allCardWidgets.empty());
}

TEST_F(StoreItemDetailTest, RatesReadWithAtMostOneDecimalAndTheRowsShowTheDrawsOdds) {
    struct Case {
        float percent;
        const char* text;
    };
    // One decimal is kept and dropped when it is zero: 12.46 rounds to 12.5, 7 reads without a
    // decimal, and 0.04 rounds down to 0.
    for (const Case c : {Case{37.5f, "37.5%"}, Case{7, "7%"}, Case{12.46f, "12.5%"}, Case{0.04f, "0%"}, Case{100, "100%"}})
        EXPECT_EQ(DropRatePanel::RateText(c.percent), c.text);

    // Players of two rarities only, half of the cards players, no currencies.
    Pack_Random_SO pack;
    // Only the card lists are borrowed from the shipped pack; its rates are not used.
    const auto& source = *AllPacks_SO::Instance().FindPack<Pack_Random_SO>("CommonPack");
    pack.containsPlayer = true;
    pack.playerDropRate = 50;
    pack.containsConsumable = true;
    pack.consumableDropRate = 50;
    // All four rarities have a rate but only two get a list. The 8 and 2 points of epic and
    // legendary fall to common, so the 50 points of players split into 40 for common and 10 for
    // rare.
    pack.rarityDropRates.entries = {{Rarity::COMMON, 70}, {Rarity::RARE, 20}, {Rarity::EPIC, 8}, {Rarity::LEGENDARY, 2}};
    for (Rarity r : {Rarity::COMMON, Rarity::RARE})
        if (const auto* cards = source.playerCards.Find(r)) pack.playerCards.Set(r, *cards);
    if (const auto* cards = source.consumableCards.Find(Rarity::COMMON)) pack.consumableCards.Set(Rarity::COMMON, *cards);

    auto& panel = *game.host->scene().Find("UI/DropRatePanel")->GetComponent<DropRatePanel>();
    // The panel is filled directly, without being opened. Rows are therefore judged by their own
    // active flag.
    panel.FillRatesWithPack(pack);
    const PackOdds odds = LootOdds::ForPack(pack);
    for (Rarity r : {Rarity::COMMON, Rarity::RARE}) {
        ASSERT_TRUE(panel.playerRatesByEnumSort[r].object->activeSelf());
        // The expected text comes from the odds the draw uses, so the panel cannot show the
        // authored 70 and 20 and still pass.
        EXPECT_EQ(panel.playerRatesByEnumSort[r].text->text(), DropRatePanel::RateText(*odds.player.Find(r)));
    }
    EXPECT_FALSE(panel.playerRatesByEnumSort[Rarity::EPIC].object->activeSelf());
    EXPECT_FALSE(panel.playerRatesByEnumSort[Rarity::LEGENDARY].object->activeSelf());
    EXPECT_EQ(panel.boosterRatesByEnumSort[Rarity::COMMON].text->text(), "50%") << "the only booster rarity takes every booster";
    EXPECT_FALSE(panel.cashRate.object->activeSelf());
    EXPECT_FALSE(panel.coinRate.object->activeSelf());

    // A random pack followed by a cash reward: the last reward decides, the entry hides.
    auto item = storetest::PackItem("Then cash", storetest::PriceOf<StorePriceGold>(10), &pack);
    item->rewards.push_back(std::make_unique<CashStoreReward>());
    // Init gets a plain pointer; the item stays owned by this test and lives to its end.
    ui->dropRatesUI->Init(item.get());
    EXPECT_FALSE(ui->dropRatesUI->IsPanelShown());
}

TEST_F(StoreItemDetailTest, CashPacksSayTheirIncomeInMinutesBelowAnHourElseInHours) {
    struct Case {
        const char* node;
        const char* term;
        const char* value;
    };
    for (const Case c : {Case{"CashPack02StoreItem", "X_MINUTE", "45"}, Case{"CashPack03StoreItem", "X_HOUR_STR", "1.5"},
                         Case{"CashPack04StoreItem", "X_HOUR_STR", "5"}}) {
        // Uses the card already placed in the store page, so its text component and its place in
        // the scene are checked along with the wording.
        engine::GameObject* card = game.host->scene().Find(std::string("UI/StorePanel/Content/ScrollView/Content/CashPacks/") + c.node);
        ASSERT_NE(card, nullptr) << c.node;
        auto* front = card->GetComponent<CurrencyPackPackStoreFrontUi>();
        std::string itemName = c.node;
        // CashPack is eight characters long, so the two after it are the number:
        // CashPack02StoreItem becomes Cash Pack 02 Store Item.
        itemName = "Cash Pack " + itemName.substr(8, 2) + " Store Item";
        front->SetInfoText(&Item(itemName.c_str()));
        const engine::Text& hours = *front->hourText.Get();
        // The term shows which unit was chosen, whatever the language. In the text only the number
        // is searched for, since the words around it come from the translation.
        EXPECT_EQ(hours.term(), c.term) << c.node;
        EXPECT_NE(hours.text().find(c.value), std::string::npos) << c.node << ": " << hours.text();
    }
}

} // namespace

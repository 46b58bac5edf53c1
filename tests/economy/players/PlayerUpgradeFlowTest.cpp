// A player stat upgrade bought as the stat upgrade button buys it (spend the shown price, then raise
// the request), with the three upgrade managers started as the start-up does.
#include "core/bootstrap/ReferenceManager.h"
#include "core/events/EventManager.h"
#include "core/save/SaveManager.h"
#include "economy/players/PlayerLevelCalculatorManager.h"
#include "economy/players/PlayerUpgradeCalculationManager.h"
#include "economy/players/PlayerUpgradeManager.h"
#include "engine/core/CallTrace.h"
#include "engine/core/Scene.h"
#include "tests/economy/courts/CourtWorld.h"
#include "tests/economy/players/PlayerUpgradeWorld.h"
#include "tests/support/ScopedPlatformServices.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace {

using playertest::PlayerFixtureRoot;
using playertest::SetStat;

// Members are built in declaration order and the order matters. The root loads the fixture data
// before card is bound to it, and log and memory exist before the store and the effects that take
// references to them. The store comes before the services that point at it. Both recorders write
// into the same log, so a test can compare event requests, saves and analytics as one sequence.
struct PlayerUpgradeFlowTest : ::testing::Test {
    PlayerFixtureRoot root;
    std::vector<std::string> log;
    engine::MemoryPreferenceStore memory;
    courttest::RecordingStore store{memory, log};
    ScopedPlatformServices services{PlatformServices{&store}};
    playertest::RecordingEffects effects{log};
    ReferenceManager refs;
    engine::Scene scene;
    engine::GameObject& managers = scene.CreateGameObject("Managers");
    PlayerUpgradeCalculationManager& prices = managers.AddComponent<PlayerUpgradeCalculationManager>();
    PlayerUpgradeManager& upgrades = managers.AddComponent<PlayerUpgradeManager>();
    PlayerLevelCalculatorManager& levels = managers.AddComponent<PlayerLevelCalculatorManager>();
    Card_Player_SO& card = PlayerFixtureRoot::Player(21);

    void SetUp() override {
        // Observers first, so that each request is logged before it is served.
        const auto request = [this](const char* name) {
            // The inner lambda copies the name pointer, which stays valid because the arguments
            // are string literals, so it may outlive SetUp's local request. A null player is
            // logged as "none" because one test raises the request without a card.
            return [this, name](Card_Player_SO* player, StatType stat) {
                log.push_back(std::string(name) + " " + (player ? std::to_string(player->id) : "none") + " " +
                              std::string(datatables::kStatTypeNames[static_cast<int>(stat)]));
            };
        };
        EventManager::OnUpgradePlayer.Subscribe(this, request("UpgradePlayer"));
        EventManager::OnCalculatePlayerStatLevelUp.Subscribe(this, request("CalculatePlayerStatLevelUp"));
        EventManager::OnCalculatePlayerStatValue.Subscribe(this, request("CalculatePlayerStatValue"));
        // The amount is not logged; the tests check it through the saved balance instead.
        EventManager::OnCashSpend.Subscribe(this, [this](double) { log.push_back("CashSpend"); });

        engine::CallTrace trace;
        {
            // The recording covers only this block, so the list below holds the three Init calls
            // and nothing from the rest of the setup.
            engine::CallTrace::Installation recording(&trace);
            prices.Init();
            upgrades.Init();
            levels.Init(refs);
        }
        EXPECT_EQ(trace.calls, (std::vector<std::string_view>{"PlayerUpgradeCalculationManager::Init", "PlayerUpgradeManager::Init",
                                                         "PlayerLevelCalculatorManager::Init"}));
        // The star level goes in before the caps, which are derived from it. At star 1 a common
        // card may reach level 5 (4 × 1 + 1), which leaves room for the roll-over from level 1 to
        // 2.
        card.StarLevel().SetValue(1);
        card.SetMaxStatLevels();
        PlayerFixtureRoot::SetCash(1000);
    }
    void TearDown() override {
        // The events are static and outlive the fixture, while the handlers capture this, so each
        // subscription has to end here.
        EventManager::OnUpgradePlayer.Unsubscribe(this);
        EventManager::OnCalculatePlayerStatLevelUp.Unsubscribe(this);
        EventManager::OnCalculatePlayerStatValue.Unsubscribe(this);
        EventManager::OnCashSpend.Unsubscribe(this);
    }

    // The button's X1 step: price, spend the shown price, raise the request. Returns the price.
    double BuyOne(StatType stat) {
        EventManager::CalculatePlayerUpgradePrice(&card, stat);
        const double price = card.UpgradePricesSo().X1Price;
        // Clearing after the price request leaves only the entries of the purchase itself in the
        // log.
        log.clear();
        CurrencyManager_SO::Instance().SpendCash(price);
        EventManager::UpgradePlayer(&card, stat);
        return price;
    }
    // The fallback text "null" is valid JSON, so a key without flushed data becomes a JSON null
    // instead of a parse error. Reading flushed strings proves that the data went past the save
    // call.
    nlohmann::json Flushed(std::string_view key) const { return nlohmann::json::parse(memory.GetFlushedString(key, "null")); }
};

// With 25 sub-levels per level, sub-level 25 is the last of level 1, so one more step rolls over
// to level 2. That is why analytics reports 2 and why there are two flushes: one within the
// level-up, and a final one that carries the cash along with the card.
TEST_F(PlayerUpgradeFlowTest, ARollOverPurchaseRaisesInOrderAndSavesWhatWasBoughtWithTheCash) {
    SetStat(card, StatType::MONEY_PER_BASKET, 1, 25);
    const double price = BuyOne(StatType::MONEY_PER_BASKET);
    EXPECT_DOUBLE_EQ(price, 20 * std::pow(1.06, 25));
    EXPECT_EQ(log, (std::vector<std::string>{
                       "CashSpend",
                       "UpgradePlayer 21 MONEY_PER_BASKET",
                       "CalculatePlayerStatLevelUp 21 MONEY_PER_BASKET",
                       "analytics MONEY_PER_BASKET 2",
                       "save allPlayerData",
                       "flush",
                       "CalculatePlayerStatValue 21 MONEY_PER_BASKET",
                       "save allPlayerData",
                       "save currencyData",
                       "flush",
                   }));
    // The actual level was 25, (1 - 1) × 25 + 25, and one step makes it 26.
    EXPECT_EQ(Flushed(SaveManager::AllPlayerDataKey)["1"]["21"]["11"], 26);
    EXPECT_DOUBLE_EQ(Flushed(SaveManager::CurrencyDataKey)["1"].get<double>(), 1000 - price);
}

// Sub-level 1 of 6 only moves to 2, so no level is gained: no analytics entry, and a single flush
// that covers both the card and the cash.
TEST_F(PlayerUpgradeFlowTest, ASubLevelPurchaseIsSavedWithTheCashToo) {
    SetStat(card, StatType::SPEED, 1, 1);
    const double price = BuyOne(StatType::SPEED);
    EXPECT_EQ(log, (std::vector<std::string>{
                       "CashSpend",
                       "UpgradePlayer 21 SPEED",
                       "CalculatePlayerStatLevelUp 21 SPEED",
                       "CalculatePlayerStatValue 21 SPEED",
                       "save allPlayerData",
                       "save currencyData",
                       "flush",
                   }));
    EXPECT_EQ(Flushed(SaveManager::AllPlayerDataKey)["1"]["21"]["8"], 2);
    EXPECT_DOUBLE_EQ(Flushed(SaveManager::CurrencyDataKey)["1"].get<double>(), 1000 - price);

    // The next price request shows the new prices.
    EventManager::CalculatePlayerUpgradePrice(&card, StatType::SPEED);
    EXPECT_DOUBLE_EQ(card.UpgradePricesSo().X1Price, price); // money per shot did not move
}

// The single entry comes from the observer. No calculation, save or flush may follow it.
TEST_F(PlayerUpgradeFlowTest, ARequestWithoutACardIsRefusedUnsaved) {
    log.clear();
    EventManager::UpgradePlayer(nullptr, StatType::SPEED);
    EXPECT_EQ(log, std::vector<std::string>{"UpgradePlayer none SPEED"});
}

} // namespace

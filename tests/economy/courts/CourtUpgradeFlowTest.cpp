// A court upgrade bought as the court upgrade button buys it (check, spend, raise), over the
// court fixture, with the four court upgrade managers started as the start-up does.
#include "core/bootstrap/ReferenceManager.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/events/EventManager.h"
#include "core/save/SaveManager.h"
#include "economy/courts/MapUpgradeLevelCalculationManager.h"
#include "economy/courts/MapUpgradeManager.h"
#include "economy/courts/MapUpgradePriceCalculationManager.h"
#include "economy/courts/MapUpgradeValueCalculationManager.h"
#include "economy/courts/CourtUpgradeMath.h"
#include "engine/core/CallTrace.h"
#include "engine/core/Scene.h"
#include "tests/economy/courts/CourtWorld.h"
#include "tests/support/ScopedPlatformServices.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

using courttest::CourtFixtureRoot;
using courttest::PartName;
using courttest::PriceCell;
using courttest::SetPart;

struct CourtUpgradeFlowTest : ::testing::Test {
    CourtFixtureRoot root;
    std::vector<std::string> log;
    engine::MemoryPreferenceStore memory;
    courttest::RecordingStore store{memory, log};
    ScopedPlatformServices services{PlatformServices{&store}};
    courttest::RecordingEffects effects{log};
    ReferenceManager refs;
    engine::Scene scene;
    engine::GameObject& managers = scene.CreateGameObject("Managers");
    MapUpgradeManager& upgrades = managers.AddComponent<MapUpgradeManager>();
    MapUpgradePriceCalculationManager& prices = managers.AddComponent<MapUpgradePriceCalculationManager>();
    MapUpgradeLevelCalculationManager& levels = managers.AddComponent<MapUpgradeLevelCalculationManager>();
    MapUpgradeValueCalculationManager& values = managers.AddComponent<MapUpgradeValueCalculationManager>();
    std::vector<double> spent;

    void SetUp() override {
        // Observers first, so that each request is logged before it is served.
        const auto request = [this](const char* name) {
            return [this, name](Map_SO* map, MapUpgradeType kind) {
                log.push_back(std::string(name) + " " + (map ? std::to_string(map->id) : "none") + " " + PartName(kind));
            };
        };
        EventManager::OnUpgradeMap.Subscribe(this, request("UpgradeMap"));
        EventManager::OnCalculateMapUpgradeLevelUp.Subscribe(this, request("CalculateMapUpgradeLevelUp"));
        EventManager::OnCalculateMapUpgradeValue.Subscribe(this, request("CalculateMapUpgradeValue"));
        EventManager::OnCalculateMapUpgradePrice.Subscribe(this, request("CalculateMapUpgradePrice"));
        EventManager::OnMapUpgradeLevelUp.Subscribe(this, request("MapUpgradeLevelUp"));
        EventManager::OnCourtLevelUp.Subscribe(this, [this](Map_SO* map, int level) {
            log.push_back("CourtLevelUp " + std::to_string(map->id) + " " + std::to_string(level));
        });
        EventManager::OnCashSpend.Subscribe(this, [this](double value) {
            log.push_back("CashSpend");
            spent.push_back(value);
        });
        CurrencyManager_SO::Instance().CurrencyHolder().totalCash.SetValue(1e9);
    }
    void TearDown() override {
        EventManager::OnUpgradeMap.Unsubscribe(this);
        EventManager::OnCalculateMapUpgradeLevelUp.Unsubscribe(this);
        EventManager::OnCalculateMapUpgradeValue.Unsubscribe(this);
        EventManager::OnCalculateMapUpgradePrice.Unsubscribe(this);
        EventManager::OnMapUpgradeLevelUp.Unsubscribe(this);
        EventManager::OnCourtLevelUp.Unsubscribe(this);
        EventManager::OnCashSpend.Unsubscribe(this);
    }

    // Step 26 of the start-up.
    void StartUp() {
        upgrades.Init();
        prices.Init(refs);
        levels.Init(refs);
        values.Init();
        log.clear();
    }

    static double Cash() { return CurrencyManager_SO::Instance().TotalCashAmount(); }

    // The court upgrade button's step: nothing when maxed out or not affordable; else spend the
    // shown price and raise the upgrade request. Returns the price charged (0 for none).
    static double Buy(Map_SO& court, MapUpgradeType kind) {
        const double price = PriceCell(court, kind);
        if (court.GetStatUpgradeState(kind) == MapUpgradeAvailableState::NotAvailableMaxedOut || Cash() < price) return 0;
        CurrencyManager_SO::Instance().SpendCash(price);
        EventManager::UpgradeMap(&court, kind);
        return price;
    }

    nlohmann::json Flushed(std::string_view key) const { return nlohmann::json::parse(memory.GetFlushedString(key, "null")); }
};

TEST_F(CourtUpgradeFlowTest, StartUpPricesValuesAndMaximaEveryCourt) {
    engine::CallTrace trace;
    {
        engine::CallTrace::Installation recording(&trace);
        StartUp();
    }
    EXPECT_EQ(trace.calls, (std::vector<std::string_view>{"MapUpgradeManager::Init", "MapUpgradePriceCalculationManager::Init",
                                                     "MapUpgradeLevelCalculationManager::Init", "MapUpgradeValueCalculationManager::Init"}));
    const double firstPrice[] = {220, 2310, 40100 * 1.1};
    for (int i = 0; i < 3; ++i) {
        Map_SO& court = CourtFixtureRoot::Court(i);
        SCOPED_TRACE("court " + std::to_string(court.id));
        for (const MapUpgradeType kind : courts::kCourtParts) {
            EXPECT_DOUBLE_EQ(PriceCell(court, kind), firstPrice[i]) << PartName(kind);
            EXPECT_EQ(court.upgradeMaxLevels.GetLevelByUpgradeType(kind)->Value(), 3);
            EXPECT_EQ(court.upgradeMaxLevels.GetSubLevelByUpgradeType(kind)->Value(), 10);
        }
        EXPECT_EQ(court.currentUpgradeValues.floor.Value(), courts::CurrentUpgradeValue(0.5 + i, 1, 1));
        EXPECT_EQ(court.currentUpgradeValues.hoop.Value(), courts::CurrentUpgradeValue(4 + i, 1, 1));
        EXPECT_EQ(court.mapLevel.Value(), 1);
    }
    EXPECT_TRUE(log.empty()) << "start-up saves nothing and raises nothing for fresh courts";
}

TEST_F(CourtUpgradeFlowTest, ARollOverPurchaseRaisesInThePartsOrderAndSavesWhatWasBoughtWithTheCash) {
    Map_SO& court = CourtFixtureRoot::Court(0);
    SetPart(court, MapUpgradeType::FLOOR, 1, 10);
    SetPart(court, MapUpgradeType::SPECTATOR, 2, 1);
    SetPart(court, MapUpgradeType::HOOP, 2, 1);
    StartUp();
    const double shown = PriceCell(court, MapUpgradeType::FLOOR);
    EXPECT_EQ(shown, courts::UpgradePrice(10, 0));

    EXPECT_EQ(Buy(court, MapUpgradeType::FLOOR), shown);
    EXPECT_EQ(log, (std::vector<std::string>{
                       "CashSpend",
                       "UpgradeMap 11 FLOOR",
                       "CalculateMapUpgradeLevelUp 11 FLOOR",
                       "analytics 11 FLOOR 2",
                       "sound 58 group 12 lowering the music",
                       "MapUpgradeLevelUp 11 FLOOR",
                       "CourtLevelUp 11 2",
                       "CalculateMapUpgradeValue 11 FLOOR",
                       "CalculateMapUpgradePrice 11 FLOOR",
                       "save allMapData",
                       "save currencyData",
                       "flush",
                   }));
    EXPECT_EQ(spent, std::vector<double>{shown});
    EXPECT_EQ(Cash(), 1e9 - shown);
    EXPECT_EQ(PriceCell(court, MapUpgradeType::FLOOR), courts::UpgradePrice(11, 0));
    EXPECT_EQ(court.currentUpgradeValues.floor.Value(), 2.05999994f);

    // A stop now keeps both the purchase and the cash it cost.
    memory.DiscardUnflushed();
    const nlohmann::json saved = Flushed(SaveManager::AllMapDataKey)["1"]["0"];
    EXPECT_EQ(saved["2"], 2);  // mapLevel
    EXPECT_EQ(saved["3"], 2);  // floorLevel
    EXPECT_EQ(saved["6"], 1);  // floorSubLevel
    EXPECT_EQ(saved["4"], 2);  // spectatorLevel
    EXPECT_EQ(Flushed(SaveManager::CurrencyDataKey)["1"].get<double>(), 1e9 - shown);
}

TEST_F(CourtUpgradeFlowTest, HeldPurchasesChargeTheShownPriceAndRollOverOnce) {
    StartUp();
    Map_SO& court = CourtFixtureRoot::Court(1);
    double cash = Cash();
    for (int bought = 1; bought <= 12; ++bought) {
        SCOPED_TRACE("purchase " + std::to_string(bought));
        const double shown = PriceCell(court, MapUpgradeType::HOOP);
        EXPECT_EQ(shown, courts::UpgradePrice(bought, 1)); // T = 1 + the purchases so far
        ASSERT_EQ(Buy(court, MapUpgradeType::HOOP), shown);
        cash -= shown;
        EXPECT_EQ(Cash(), cash);
        EXPECT_EQ(Flushed(SaveManager::CurrencyDataKey)["1"].get<double>(), cash);
    }
    EXPECT_EQ(court.upgradeLevels.hoopLevel.Value(), 2);
    EXPECT_EQ(court.upgradeLevels.hoopSubLevel.Value(), 3);
    EXPECT_EQ(Flushed(SaveManager::AllMapDataKey)["1"]["1"]["5"], 2);
    EXPECT_EQ(Flushed(SaveManager::AllMapDataKey)["1"]["1"]["8"], 3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "analytics 12 HOOP 2"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "MapUpgradeLevelUp 12 HOOP"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "flush"), 12);
    EXPECT_EQ(memory.FlushCount(), 12u);
}

TEST_F(CourtUpgradeFlowTest, ATopLevelPurchaseOnlyRaisesTheSubLevelAndStopsAtTheMaximum) {
    Map_SO& court = CourtFixtureRoot::Court(2);
    SetPart(court, MapUpgradeType::SPECTATOR, 3, 8);
    StartUp();
    const double shown = PriceCell(court, MapUpgradeType::SPECTATOR);
    EXPECT_EQ(Buy(court, MapUpgradeType::SPECTATOR), shown);
    EXPECT_EQ(log, (std::vector<std::string>{"CashSpend", "UpgradeMap 13 SPECTATOR", "CalculateMapUpgradeLevelUp 13 SPECTATOR",
                                             "CalculateMapUpgradeValue 13 SPECTATOR", "CalculateMapUpgradePrice 13 SPECTATOR",
                                             "save allMapData", "save currencyData", "flush"}));
    EXPECT_EQ(court.upgradeLevels.spectatorSubLevel.Value(), 9);
    // The price at the top level leaves out the sub-level.
    EXPECT_EQ(PriceCell(court, MapUpgradeType::SPECTATOR), shown);
    EXPECT_EQ(Buy(court, MapUpgradeType::SPECTATOR), shown);
    EXPECT_EQ(court.GetStatUpgradeState(MapUpgradeType::SPECTATOR), MapUpgradeAvailableState::NotAvailableMaxedOut);
    log.clear();
    EXPECT_EQ(Buy(court, MapUpgradeType::SPECTATOR), 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(CourtUpgradeFlowTest, ARequestForNoPartOrNoCourtIsIgnoredAndSavesNothing) {
    StartUp();
    Map_SO& court = CourtFixtureRoot::Court(0);
    EventManager::UpgradeMap(&court, static_cast<MapUpgradeType>(3));
    EventManager::UpgradeMap(nullptr, MapUpgradeType::FLOOR);
    EXPECT_EQ(log, (std::vector<std::string>{"UpgradeMap 11 kind 3", "UpgradeMap none FLOOR"}));
    EXPECT_EQ(memory.FlushCount(), 0u);
}

TEST_F(CourtUpgradeFlowTest, DisabledManagersServeNothing) {
    StartUp();
    scene.DestroyImmediate(managers);
    EXPECT_EQ(EventManager::OnUpgradeMap.SubscriberCount(), 1u); // the test's observer
    EXPECT_EQ(EventManager::OnCalculateMapUpgradeLevelUp.SubscriberCount(), 1u);
    EXPECT_EQ(EventManager::OnCalculateMapUpgradeValue.SubscriberCount(), 1u);
    EXPECT_EQ(EventManager::OnCalculateMapUpgradePrice.SubscriberCount(), 1u);
}

} // namespace

#include "core/data/CurrencyManager_SO.h"
#include "core/events/EventManager.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "tests/support/ScopedPlatformServices.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

struct CurrencyManagerTest : ::testing::Test {
    engine::MemoryPreferenceStore store;
    ScopedPlatformServices services{PlatformServices{&store}};
    CurrencyManager_SO& currency = CurrencyManager_SO::Instance();
    std::vector<std::string> events;

    void SetUp() override {
        currency.CurrencyHolder().totalCash.SetValue(100);
        currency.CurrencyHolder().totalGold.SetValue(100);
        auto record = [this](const char* name) {
            return [this, name](double value) {
                // Listeners read the new total, and a gold change is already flushed when they run.
                events.push_back(std::string(name) + " " + std::to_string(static_cast<int>(value)) + " flushed " +
                                 std::to_string(store.FlushCount()));
            };
        };
        EventManager::OnCashEarned.Subscribe(this, record("CashEarned"));
        EventManager::OnCashSpend.Subscribe(this, record("CashSpend"));
        EventManager::OnGoldEarned.Subscribe(this, record("GoldEarned"));
        EventManager::OnGoldSpend.Subscribe(this, record("GoldSpend"));
    }
    void TearDown() override {
        EventManager::OnCashEarned.Unsubscribe(this);
        EventManager::OnCashSpend.Unsubscribe(this);
        EventManager::OnGoldEarned.Unsubscribe(this);
        EventManager::OnGoldSpend.Unsubscribe(this);
    }
    nlohmann::json SavedRecord() const {
        return nlohmann::json::parse(store.GetFlushedString("currencyData", "{}"));
    }
};

TEST_F(CurrencyManagerTest, CashIsClampedAtZeroAndNeverSavedByItself) {
    currency.AddCash(25);
    currency.SpendCash(150);
    EXPECT_EQ(currency.TotalCashAmount(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"CashEarned 25 flushed 0", "CashSpend 150 flushed 0"}))
        << "the spend event carries the amount asked for, also when clamped";
    EXPECT_EQ(store.FlushCount(), 0u);
}

TEST_F(CurrencyManagerTest, GoldChangesSaveBothTotalsBeforeTheirEvent) {
    currency.AddCash(50);
    currency.SpendGold(150);
    EXPECT_EQ(currency.TotalGoldAmount(), -50) << "gold has no lower clamp";
    currency.AddGold(0);
    EXPECT_EQ(events, (std::vector<std::string>{"CashEarned 50 flushed 0", "GoldSpend 150 flushed 1", "GoldEarned 0 flushed 2"}));
    EXPECT_EQ(SavedRecord(), (nlohmann::json{{"1", 150.0}, {"2", -50.0}})) << "cash earned so far rides along";
}

} // namespace

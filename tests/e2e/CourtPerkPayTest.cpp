// The first court's money perk, as a new player meets it in the real game: the court upgrade
// panel, opened from the lower bar, shows the perk's row active, and the player's taps on the court
// make baskets whose pay carries the row's bonus: a clean basket (no rim, no board, not critical)
// pays the base of 40 plus its 10 %, 44; one that touched the rim or board a little less.
// The shots are drawn from a seeded source, so the run is the same each time.
#include "tests/host/HeadlessGame.h"

#include "core/data/Card_Player_SO.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/Map_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "economy/perks/Map_PassiveAbility_SO.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Random.h"
#include "engine/ui/Text.h"
#include "ui/cards/courts/CourtPerkUI.h"
#include "ui/cards/courts/CourtUpgradePanel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const std::string kRow = "UI/CourtUpgradePanel/Card/PerkRow1";

// Taps in the middle of the window twice a second, as a player plays the court.
std::string TapScript() {
    std::string text;
    for (int i = 0; i < 120; ++i) text += std::to_string(4.0 + i * 0.5) + " tap 270 480\n";
    return text;
}

struct Basket {
    double pay = 0;
    bool critical = false;
};

struct CourtPerkPay : ::testing::Test {
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    engine::SystemRandom seeded{20261229};
    engine::IRandomSource* previous = nullptr;
    std::vector<Basket> baskets;
    double cashSeen = 0;

    void SetUp() override { previous = engine::Random::SetSource(&seeded); }
    void TearDown() override {
        EventManager::OnBasket.Unsubscribe(this);
        EventManager::OnCriticalBasket.Unsubscribe(this);
        engine::Random::SetSource(previous);
    }
    void Frames(int n) {
        for (int f = 0; f < n; ++f) game.Frame();
    }
    // The pay of each basket is the cash it added: nothing else earns on a court with one player.
    void WatchBaskets(int playerId) {
        cashSeen = CurrencyManager_SO::Instance().TotalCashAmount();
        EventManager::OnBasket.Subscribe(this, [this, playerId](int id) {
            if (id != playerId) return;
            const double cash = CurrencyManager_SO::Instance().TotalCashAmount();
            baskets.push_back({cash - cashSeen});
            cashSeen = cash;
        });
        EventManager::OnCriticalBasket.Subscribe(this, [this] {
            if (!baskets.empty()) baskets.back().critical = true;
        });
    }
};

TEST_F(CourtPerkPay, ACleanBasketPaysWhatTheActiveRowOfTheCourtPanelPromises) {
    game.Create(engine::input::InputScript::Parse(TapScript(), "court-perk-pay"));
    game.StartUp();
    Frames(60);
    ASSERT_TRUE(game.Press("UI/LoadingPanel/Background")); // the loading cover takes the first press
    Frames(120);
    Map_SO& court = *CalculatorHelper_SO::Instance().GetActiveMap();
    Card_Player_SO* player = CalculatorHelper_SO::Instance().GetActivePlayer();
    ASSERT_NE(player, nullptr);

    // The panel the lower bar's Upgrade button opens: the money perk's row is the active one.
    UIEventManager::OpenCourtUpgradePanel(QueueType::Original);
    Frames(2);
    ASSERT_TRUE(game.host->scene().Find("UI/CourtUpgradePanel")->GetComponent<CourtUpgradePanel>()->IsShown);
    const CourtPerkUI& row = *game.host->scene().Find(kRow)->GetComponent<CourtPerkUI>();
    const Map_PassiveAbilityBase_SO& perk = *court.passiveAbilities.at(0);
    ASSERT_EQ(perk.statType, StatType::MONEY_PER_BASKET);
    EXPECT_EQ(row.look(), CourtPerkUI::Look::Active);
    const std::string rowText = game.host->scene().Find(kRow + "/PerkText")->GetComponent<engine::Text>()->text();
    EXPECT_EQ(rowText.rfind("+10% MONEY PER BASKET", 0), 0u) << rowText;
    EXPECT_TRUE(player->HasMapPassiveAbility[0]) << "the money row of the player's stats carries the perk mark";
    ASSERT_TRUE(game.Press("UI/CourtUpgradePanel/Card/CloseButton"));
    Frames(30);

    const double base = player->currentStatValues.moneyPerShot.Value() * court.CourtMultiplier();
    const double promised = base * (1 + perk.amount / 100.0);
    EXPECT_DOUBLE_EQ(base, 40);
    WatchBaskets(player->Id());
    Frames(static_cast<int>(66 / HeadlessGame::kFrame));

    // A clean basket pays the promise (the factor is a single-precision 1.1); one that touched
    // the rim or the board pays 92 to 95 % of it.
    int clean = 0;
    for (const Basket& b : baskets) {
        if (b.critical) continue;
        if (std::abs(b.pay - promised) < 1e-4) {
            ++clean;
            EXPECT_NEAR(b.pay, 44, 1e-4);
        } else {
            EXPECT_GE(b.pay, 0.92 * promised - 1e-4);
            EXPECT_LE(b.pay, 0.95 * promised + 1e-4);
        }
    }
    std::printf("%zu baskets, %d clean, each clean one paid %.2f (base %.2f, row \"%s\")\n", baskets.size(), clean, promised, base,
                rowText.c_str());
    EXPECT_GT(clean, 0) << baskets.size() << " baskets, none clean";
}

} // namespace

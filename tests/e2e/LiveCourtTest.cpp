// The court plays: a fresh game loads its first court, the loading cover leaves, the starting
// player stands on it, and taps make it shoot real balls whose baskets pay cash and XP.
#include "tests/host/HeadlessGame.h"

#include "core/data/CurrencyManager_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct CourtRun {
    int baskets = 0, misses = 0;
    double cash = 0;
    bool gainedXp = false;
};

// One minute of a fresh game, with a tap every `tapEvery` seconds from the second second on (none: no taps).
CourtRun PlayAMinute(std::optional<double> tapEvery) {
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    std::optional<engine::input::InputScript> script;
    if (tapEvery) {
        std::string text;
        for (double t = 2.0; t < 60.0; t += *tapEvery) text += std::to_string(t) + " tap 270 480\n";
        script = engine::input::InputScript::Parse(text, "taps");
    }
    game.Create(std::move(script));
    game.StartUp();
    CourtRun run;
    EventManager::OnBasket.Subscribe(&run, [&run](int) { ++run.baskets; });
    EventManager::OnMissedBasket.Subscribe(&run, [&run](int) { ++run.misses; });
    const double cashBefore = CurrencyManager_SO::Instance().TotalCashAmount();
    auto& globals = GlobalVariablesHolder_SO::Instance();
    const int levelBefore = globals.level.Value();
    const double xpBefore = globals.XPGainedInCurrentLevel.Value();
    for (int i = 0; i < 60 * 60; ++i) game.Frame();
    EventManager::OnBasket.Unsubscribe(&run);
    EventManager::OnMissedBasket.Unsubscribe(&run);
    run.cash = CurrencyManager_SO::Instance().TotalCashAmount() - cashBefore;
    run.gainedXp = globals.level.Value() > levelBefore || globals.XPGainedInCurrentLevel.Value() > xpBefore;
    return run;
}

TEST(LiveCourt, TapsMakeTheStartingPlayerShootAndItsBasketsPay) {
    const CourtRun tapped = PlayAMinute(0.3);
    EXPECT_GT(tapped.baskets, 10) << "misses " << tapped.misses;
    EXPECT_GT(tapped.cash, 0);
    EXPECT_TRUE(tapped.gainedXp);

    // The player the user controls shoots only when tapped.
    const CourtRun idle = PlayAMinute(std::nullopt);
    EXPECT_EQ(idle.baskets + idle.misses, 0);
    EXPECT_GT(tapped.cash, idle.cash);
}

} // namespace

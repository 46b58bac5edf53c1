/*
 * Checks the start-up phases and per-frame ticking that UIManager drives, by providing recorder
 * callbacks under fixed names and comparing what ran and what was logged. The fixture puts the
 * manager and its ReferenceManager on one object; recorders append to a shared list, and a capture
 * takes over the engine's log sink for a scope. The phases go InitBeforeServices, Init,
 * InitStartBeforeServices, InitStartAfterServices, and the last throws when Init has not run. The
 * final test starts a whole headless game instead of the bare fixture.
 */
#include "tests/host/HeadlessGame.h"

#include "core/bootstrap/ReferenceManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "ui/shell/UIManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Swaps the engine's log sink for one that appends to lines and puts the old one back on
// destruction, so captures must end in reverse order of their making. The sink holds this, so the
// object has to stay where it was built.
struct LogCapture {
    std::vector<std::string> lines;
    // Comes after lines, because the new sink may write there as soon as it is installed.
    engine::Log::Sink previous =
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    ~LogCapture() { engine::Log::SetSink(previous); }

    std::vector<std::string> Starting(std::string_view prefix) const {
        std::vector<std::string> found;
        for (const auto& line : lines)
            if (line.starts_with(prefix)) found.push_back(line);
        return found;
    }
};

struct UIManagerTest : ::testing::Test {
    engine::Scene scene;
    engine::GameObject& object = scene.CreateGameObject("UI");
    ReferenceManager& refs = object.AddComponent<ReferenceManager>();
    UIManager& ui = object.AddComponent<UIManager>();
    std::vector<std::string> ran;

    // Returns a step that adds its name to ran. It also checks by address that the manager passes
    // on the registry it was given, even in the InitStart phases, which take no argument and so
    // depend on Init having kept it.
    UIManager::StepCall Record(std::string name) {
        return [this, name](ReferenceManager& r) {
            EXPECT_EQ(&r, &refs);
            ran.push_back(name);
        };
    }
};

TEST_F(UIManagerTest, StepsRunInTheFixedOrderWhateverOrderTheyWereProvidedIn) {
    ui.ProvideStep("MapTransitionPanel::Init", Record("transition"));
    ui.ProvideStep("WithdrawConsentPanel::Init", Record("withdraw"));
    ui.ProvideStep("TopPanel::Init", Record("top"));
    ui.ProvideStep("InventoryBoosterPopupNavigationMenu::Init", Record("booster menu"));
    ui.ProvideStep("InventoryPlayerPopupNavigationMenu::Init", Record("player menu"));
    ui.ProvideStep("GDPRConsentManager::Init", Record("consent"));
    ui.ProvideStep("TutorialManager::Init", Record("tutorial"));
    ui.ProvideStep("LoadingPanel::Init", Record("loading"));
    ui.ProvideStep("SettingsPanel::InitStart", Record("settings"));

    ui.InitBeforeServices(refs);
    EXPECT_EQ(ran, std::vector<std::string>{"loading"});
    ran.clear();
    ui.Init(refs);
    // Provided as transition, withdraw, top, booster menu, player menu: the manager's own order
    // decides, not the order of the calls.
    EXPECT_EQ(ran, (std::vector<std::string>{"top", "player menu", "booster menu", "transition", "withdraw"}));
    ran.clear();
    ui.InitStartBeforeServices();
    ui.InitStartAfterServices();
    EXPECT_EQ(ran, (std::vector<std::string>{"settings", "tutorial", "consent"}));
}

TEST_F(UIManagerTest, EachStepLogsOneLineAndAMissingPanelIsSkippedWithItsOwn) {
    ui.ProvideStep("OfflineEarningsPanel::Init", Record("offline"));
    LogCapture log;
    ui.Init(refs);
    const auto lines = log.Starting("UIManager::Init step ");
    // One line per panel, not per step: 40 steps with one panel and 6 with two give 40 + 12 = 52,
    // so index 51 is still step 46. Index 4 is step 5 because the first four steps have one panel
    // each.
    ASSERT_EQ(lines.size(), 52u) << "46 steps, six of them with two panels";
    EXPECT_EQ(lines[0], "UIManager::Init step 1: TopPanel::Init skipped, not in this build");
    EXPECT_EQ(lines[4], "UIManager::Init step 5: OfflineEarningsPanel::Init");
    EXPECT_EQ(lines[51], "UIManager::Init step 46: WithdrawConsentPanel::Init skipped, not in this build");
    EXPECT_EQ(ran, std::vector<std::string>{"offline"});

    ui.InitStartAfterServices();
    const auto late = log.Starting("UIManager::InitStartAfterServices step ");
    ASSERT_EQ(late.size(), 9u);
    EXPECT_EQ(late[8], "UIManager::InitStartAfterServices step 9: OpenDoubleXpRewardedPanel_Button::Init skipped, not in this build");
}

TEST_F(UIManagerTest, TicksRunInTheirOrderAndTheOrderIsLoggedOnce) {
    std::vector<std::string> ticked;
    ui.ProvideTick("NewCourtAvailablePopup", [&](float dt) { ticked.push_back("popup " + std::to_string(dt)); });
    ui.ProvideTick("TopPanel", [&](float dt) { ticked.push_back("top " + std::to_string(dt)); });
    LogCapture log;
    ui.Tick(0.5f);
    ui.Tick(0.25f);
    // std::to_string prints six decimals, and 0.5 and 0.25 are exact in binary, so whole strings
    // can be compared.
    EXPECT_EQ(ticked, (std::vector<std::string>{"top 0.500000", "popup 0.500000", "top 0.250000", "popup 0.250000"}));
    const auto order = log.Starting("UIManager::Tick order:");
    ASSERT_EQ(order.size(), 1u);
    EXPECT_TRUE(order[0].starts_with("UIManager::Tick order: TopPanel, PlayerUpgradePanel (not in this build),"));
    EXPECT_TRUE(order[0].ends_with("PlayerRequirementGoldOfferPanel (not in this build), NewCourtAvailablePopup"));
}

TEST_F(UIManagerTest, WiringFaultsAreRefusedWhenTheSceneIsBuilt) {
    EXPECT_THROW(ui.ProvideStep("TopPanel::Start", Record("x")), std::logic_error);
    EXPECT_THROW(ui.ProvideTick("NoSuchPanel", [](float) {}), std::logic_error);
    ui.ProvideStep("TopPanel::Init", Record("x"));
    // A second callback under a name already taken throws instead of replacing the first.
    EXPECT_THROW(ui.ProvideStep("TopPanel::Init", Record("y")), std::logic_error);
    EXPECT_THROW(ui.InitStartAfterServices(), std::logic_error) << "late steps before Init have no registry";
}

TEST(UIManagerHeadlessTest, AGameRunLogsTheStartUpStepsAndTheTickOrderOnce) {
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    LogCapture log;
    game.StartUp();
    for (int i = 0; i < 5; ++i) game.Frame();
    // Compares the whole line, so a step logged with the skipped suffix does not pass for one that
    // ran.
    const auto has = [&](std::string_view line) {
        return std::find(log.lines.begin(), log.lines.end(), line) != log.lines.end();
    };
    EXPECT_TRUE(has("UIManager::InitBeforeServices step 1: LoadingPanel::Init"));
    EXPECT_TRUE(has("UIManager::Init step 35: MoneyAnimationController::Init"));
    EXPECT_TRUE(has("UIManager::Init step 37: MapTransitionPanel::Init"));
    EXPECT_TRUE(has("UIManager::InitStartAfterServices step 1: TutorialManager::Init"));
    EXPECT_TRUE(has("UIManager::InitStartAfterServices step 3: GDPRConsentManager::Init"));
    EXPECT_TRUE(has("UIManager::InitStartAfterServices step 2: ConsentPanel::Init"));
    EXPECT_TRUE(has("UIManager::Init step 14: MissionPanel::Init skipped, not in this build"));
    EXPECT_EQ(log.Starting("UIManager::Init step ").size(), 52u);
    EXPECT_EQ(log.Starting("UIManager::Tick order:").size(), 1u);
}

} // namespace

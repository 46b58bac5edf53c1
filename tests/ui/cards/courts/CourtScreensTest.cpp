// The court upgrade panel and the court level-up popup in the real game scene.
#include "tests/host/HeadlessGame.h"

#include "core/data/CurrencyManager_SO.h"
#include "core/data/Map_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/save/AllMapData.h"
#include "core/save/SaveManager.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Text.h"
#include "ui/cards/courts/CourtEarningsEffectController.h"
#include "ui/cards/courts/CourtEarningsTextSetter.h"
#include "ui/cards/courts/CourtLevelUpPanel.h"
#include "ui/cards/courts/CourtUpgradePanel.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

struct CourtScreensTest : ::testing::Test {
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};

    // The game up and past its loading cover; a script's back presses come at its given times.
    void Start(const std::string& script = "") {
        started = game.clock.Seconds();
        game.Create(script.empty() ? std::nullopt
                                   : std::optional<engine::input::InputScript>(engine::input::InputScript::Parse(script, "keys")));
        game.StartUp();
        Frames(3 * 60);
    }
    double started = 0;
    double Elapsed() const { return game.clock.Seconds() - started; }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) game.Frame();
    }
    template <typename T>
    T& Panel(const char* path) {
        engine::GameObject* object = game.host->scene().Find(path);
        if (!object) throw std::runtime_error(std::string("no ") + path);
        return *object->GetComponent<T>();
    }
    std::string TextAt(const char* path) { return game.host->scene().Find(path)->GetComponent<engine::Text>()->text(); }
    Map_SO& Court() { return *CalculatorHelper_SO::Instance().GetActiveMap(); }
    // Upgrades bought as the upgrade button buys them, until the part's level rises.
    void UpgradeUntilTheLevelRises(MapUpgradeType kind) {
        const int level = Court().upgradeLevels.GetLevelByUpgradeType(kind)->Value();
        for (int i = 0; i < 100 && Court().upgradeLevels.GetLevelByUpgradeType(kind)->Value() == level; ++i)
            EventManager::UpgradeMap(&Court(), kind);
    }
    int FlushedFloorSubLevel() {
        const auto maps = AllMapData::FromJson(nlohmann::json::parse(store.GetFlushedString(SaveManager::AllMapDataKey, "{}")));
        return maps.mapVariablesDatas.count(0) ? maps.mapVariablesDatas.at(0).floorSubLevel : -1;
    }
};

TEST_F(CourtScreensTest, TheBackKeyClosesTheUpgradePanelWithTheCourtsSaved) {
    Start("30.0 back\n");
    auto& panel = Panel<CourtUpgradePanel>("UI/CourtUpgradePanel");
    UIEventManager::OpenCourtUpgradePanel(QueueType::Original);
    Frames(2);
    ASSERT_TRUE(panel.IsShown);
    EXPECT_EQ(TextAt("UI/CourtUpgradePanel/Card/CourtName"), Court().courtName);
    for (int i = 0; i < 3; ++i) EventManager::UpgradeMap(&Court(), MapUpgradeType::FLOOR);
    Frames(2);
    ASSERT_EQ(Court().upgradeLevels.floorSubLevel.Value(), 4);
    EXPECT_EQ(TextAt("UI/CourtUpgradePanel/Card/FloorRow/LevelText"), "Lv. 1");

    ASSERT_LT(Elapsed(), 29.0) << "the back press comes after the panel opened";
    while (panel.IsShown && Elapsed() < 31.0) Frames(1);
    EXPECT_FALSE(panel.IsOpen) << "the back key closed it";
    EXPECT_EQ(FlushedFloorSubLevel(), 4);
}

// Each level-up queues the popup once more: the floor's shows first, the hoop's after it is
// closed, each with its own part and levels; the back key closes neither.
TEST_F(CourtScreensTest, EachLevelUpShowsItsOwnPopupOneAfterTheOther) {
    Start("30.0 back\n");
    auto& popup = Panel<CourtLevelUpPanel>("UI/CourtLevelUpPanel");
    bool closed = false;
    UIEventManager::OnCourtLevelUpPanelClosed.Subscribe(&closed, [&closed] { closed = true; });
    UpgradeUntilTheLevelRises(MapUpgradeType::FLOOR);
    UpgradeUntilTheLevelRises(MapUpgradeType::HOOP);
    Frames(2);
    ASSERT_TRUE(popup.IsShown);
    EXPECT_EQ(TextAt("UI/CourtLevelUpPanel/Card/UpgradeTypeText"), "Floor Upgrade");
    EXPECT_EQ(TextAt("UI/CourtLevelUpPanel/Card/CurrentLevel"), "Lv. 1");
    EXPECT_EQ(TextAt("UI/CourtLevelUpPanel/Card/NextLevel"), "Lv. 2");

    ASSERT_LT(Elapsed(), 29.0) << "the back press comes while the popup shows";
    while (Elapsed() < 31.0) Frames(1);
    EXPECT_TRUE(popup.IsShown) << "the back key does not close it";
    EXPECT_FALSE(closed);

    UIEventManager::CloseCourtLevelUpPanel();
    Frames(2);
    EXPECT_TRUE(closed);
    ASSERT_TRUE(popup.IsShown) << "the hoop's level-up follows";
    EXPECT_EQ(TextAt("UI/CourtLevelUpPanel/Card/UpgradeTypeText"), "Hoop Upgrade");
    EXPECT_EQ(TextAt("UI/CourtLevelUpPanel/Card/NextLevel"), "Lv. 2");
    UIEventManager::CloseCourtLevelUpPanel();
    Frames(2);
    EXPECT_FALSE(popup.IsShown);
    UIEventManager::OnCourtLevelUpPanelClosed.Unsubscribe(&closed);
}

// The earnings sparkle of the upgrade panel: one at a time however fast the upgrades come, gone
// 0.8 s after it started; the earnings text punches at each upgrade; nothing while the panel is closed.
TEST_F(CourtScreensTest, UpgradesWithinTheSparklesTimePlayItOnceAndTheTextPunchesEachTime) {
    Start();
    auto& effect = Panel<CourtEarningsEffectController>("UI/CourtUpgradePanel/Card");
    engine::GameObject& sparkle = *game.host->scene().Find("UI/CourtUpgradePanel/Card/EarningsEffect");
    engine::GameObject& earnings = *game.host->scene().Find("UI/CourtUpgradePanel/Card/EarningsText");
    EventManager::UpgradeMap(&Court(), MapUpgradeType::FLOOR);
    EXPECT_FALSE(sparkle.activeSelf()) << "closed, the panel plays nothing";

    UIEventManager::OpenCourtUpgradePanel(QueueType::Original);
    Frames(2);
    ASSERT_TRUE(effect.isActive());
    EventManager::UpgradeMap(&Court(), MapUpgradeType::FLOOR);
    EXPECT_TRUE(sparkle.activeSelf());
    EXPECT_GT(earnings.localScale.x, 1.1f) << "the text punches";
    Frames(15); // a quarter of a second: the punch is over, the sparkle still on
    EXPECT_NEAR(earnings.localScale.x, 1.0f, 0.01f);
    EventManager::UpgradeMap(&Court(), MapUpgradeType::HOOP);
    EXPECT_EQ(effect.playingParticleCount(), 1) << "one sparkle at a time";
    EXPECT_GT(earnings.localScale.x, 1.1f) << "the text punches again";
    Frames(40); // 0.8 s after the first upgrade
    EXPECT_EQ(effect.playingParticleCount(), 0);
    EXPECT_FALSE(sparkle.activeSelf());

    UIEventManager::CloseCourtUpgradePanel();
    Frames(2);
    EXPECT_FALSE(effect.isActive());
}

// Two rises of one part queued together: each popup keeps the levels of its own rise, and its
// hoops are the models of those levels.
TEST_F(CourtScreensTest, TwoRisesOfOnePartEachShowTheirOwnLevels) {
    Start();
    auto& popup = Panel<CourtLevelUpPanel>("UI/CourtLevelUpPanel");
    IntVariable& hoop = *Court().upgradeLevels.GetLevelByUpgradeType(MapUpgradeType::HOOP);
    hoop.SetValue(4);
    EventManager::MapUpgradeLevelUp(&Court(), MapUpgradeType::HOOP);
    hoop.SetValue(5);
    EventManager::MapUpgradeLevelUp(&Court(), MapUpgradeType::HOOP);
    Frames(2);
    ASSERT_TRUE(popup.IsShown);
    EXPECT_EQ(popup.pair().levelBefore, 3);
    EXPECT_EQ(popup.pair().levelAfter, 4);
    EXPECT_EQ(TextAt("UI/CourtLevelUpPanel/Card/CurrentLevel"), "Lv. 3");
    EXPECT_EQ(TextAt("UI/CourtLevelUpPanel/Card/NextLevel"), "Lv. 4");

    UIEventManager::CloseCourtLevelUpPanel();
    Frames(2);
    ASSERT_TRUE(popup.IsShown) << "the second rise follows";
    EXPECT_EQ(popup.pair().levelBefore, 4);
    EXPECT_EQ(popup.pair().levelAfter, 5);
    EXPECT_EQ(TextAt("UI/CourtLevelUpPanel/Card/CurrentLevel"), "Lv. 4");
    EXPECT_EQ(TextAt("UI/CourtLevelUpPanel/Card/NextLevel"), "Lv. 5");
    UIEventManager::CloseCourtLevelUpPanel();
    Frames(2);
}

TEST(CourtEarningsText, TheMultiplierHasUpToTwoDecimalsAndNoTrailingZeros) {
    const std::pair<float, const char*> cases[] = {{1.5f, "1.5"}, {2.0f, "2"}, {1.333f, "1.33"}, {1.005f, "1"}, {0, "0"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(CourtEarningsTextSetter::MultiplierNumber(value), text) << value;
}

} // namespace

// The star-up panel in the real game scene: one star per opening however often it is pressed, the
// stats and maximum levels recomputed at the press, the star never past the table, the perks badge
// at a perk's star, and no interstitial without the remote flag; the show around the card: a spark
// burst at the press, the falling star that lights the new star as it lands, the multiplier's
// sparks, and nothing of it left once the panel is hidden.
#include "tests/host/HeadlessGame.h"

#include "core/data/Card_Player_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/cards/players/PlayerStarUpCardParticleController.h"
#include "ui/cards/players/PlayerStarUpPanel.h"
#include "ui/cards/widgets/PlayerCardStarUI.h"

#include <string>

#include <gtest/gtest.h>

namespace {

struct PlayerStarUpPanelTest : ::testing::Test {
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    PlayerStarUpPanel* panel = nullptr;
    Card_Player_SO* player = nullptr;
    int interstitials = 0, starUps = 0;

    void SetUp() override {
        player = game.StartUpWithSeatedPlayer();
        panel = game.host->scene().Find("UI/PlayerStarUpPanel")->GetComponent<PlayerStarUpPanel>();
        ASSERT_NE(player, nullptr);
        EventManager::OnShowInterstitialVideo.Subscribe(this, [this](InterstitialType, bool) { ++interstitials; });
        UIEventManager::OnPlayerStarUp.Subscribe(this, [this](Card_Player_SO*) { ++starUps; });
    }
    void TearDown() override {
        EventManager::OnShowInterstitialVideo.Unsubscribe(this);
        UIEventManager::OnPlayerStarUp.Unsubscribe(this);
    }
    void Open() {
        UIEventManager::OpenPlayerStarUpPanel(player, QueueType::Original);
        game.Frame();
        ASSERT_TRUE(panel->IsShown);
    }
};

TEST_F(PlayerStarUpPanelTest, OnePressOneStarWithTheStatsRecomputedAndNoInterstitialWithoutTheFlag) {
    player->CardCount().SetValue(player->CardCount().Value() + 50);
    const int star = player->StarLevel().Value();
    const double income = player->FinalIncomePerSecond();
    const int maxSubLevels = player->statMaxLevelsSo.MoneyPerShotLevel().Value();
    Open();
    panel->OnStarUpButtonClicked();
    panel->OnStarUpButtonClicked();
    EXPECT_EQ(player->StarLevel().Value(), star + 1);
    EXPECT_EQ(starUps, 1);
    EXPECT_GT(player->FinalIncomePerSecond(), income) << "the star multiplies the income";
    EXPECT_GE(player->statMaxLevelsSo.MoneyPerShotLevel().Value(), maxSubLevels);
    EXPECT_EQ(panel->starUpState(), PlayerStarUpPanel::StarUpState::After);

    UIEventManager::ClosePlayerStarUpPanel(); // within the fade: the star stays
    game.Frame();
    EXPECT_FALSE(panel->IsShown);
    EXPECT_EQ(player->StarLevel().Value(), star + 1);
    EXPECT_EQ(interstitials, 0) << "the remote flag is off";
}

TEST_F(PlayerStarUpPanelTest, TheStarStaysInsideTheTableAndAPerkStarRaisesThePerksBadge) {
    const auto& constants = GameContstansHolder_SO::Instance();
    const int top = static_cast<int>(constants.CardsNeededForNextStar().size()) - 1;
    player->StarLevel().SetValue(top);
    Open();
    panel->OnStarUpButtonClicked();
    EXPECT_EQ(player->StarLevel().Value(), top) << "clamped at the last star row";
    UIEventManager::ClosePlayerStarUpPanel();
    game.Frame();

    int perkStar = -1;
    for (const int s : constants.PlayerPerkUnlockStars())
        if (s > 1) {
            perkStar = s;
            break;
        }
    ASSERT_GT(perkStar, 1);
    player->StarLevel().SetValue(perkStar - 1);
    player->IsPerkNotificationSeen = true;
    Open();
    panel->OnStarUpButtonClicked();
    EXPECT_FALSE(player->IsPerkNotificationSeen) << "star " << perkStar << " unlocks a perk";
}

TEST_F(PlayerStarUpPanelTest, TheShowBurstsAtThePressLightsTheNewStarWhenTheFallingStarLandsAndEndsOnHide) {
    player->CardCount().SetValue(player->CardCount().Value() + 50);
    Open();
    PlayerStarUpCardParticleController& show = *panel->playerStarUpCardParticleController.Get();
    PlayerCardStarUI& afterStars = *panel->playerStarUpVisualSetterAfter.stars.Get();
    auto frames = [this](float seconds) {
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) game.Frame();
    };
    auto lit = [&afterStars] {
        int n = 0;
        for (const auto& star : afterStars.starImages) n += star && star->color == afterStars.earnedColor;
        return n;
    };
    engine::Image& spark = *show.burstSparks.front().Get();
    const engine::Vector2 start = spark.gameObject().GetComponent<engine::RectTransform>()->anchoredPosition;
    panel->OnStarUpButtonClicked();
    const int star = player->StarLevel().Value();
    frames(0.3f);
    EXPECT_TRUE(spark.gameObject().activeSelf());
    EXPECT_GT(spark.gameObject().GetComponent<engine::RectTransform>()->anchoredPosition.x, start.x + 50) << "thrown outwards";
    EXPECT_LT(spark.color.a, 1.0f) << "fading";
    frames(0.5f);
    EXPECT_FALSE(spark.gameObject().activeSelf()) << "the burst is over";

    frames(1.3f); // the card after the star-up is up: the new star waits for the falling one
    ASSERT_TRUE(panel->playerStarUpVisualSetterAfter.root->activeSelf());
    EXPECT_TRUE(show.meteorParticle->gameObject().activeSelf());
    EXPECT_EQ(lit(), star - 1);
    frames(PlayerStarUpCardParticleController::kSoundStepSeconds + 0.1f);
    EXPECT_FALSE(show.meteorParticle->gameObject().activeSelf());
    EXPECT_EQ(lit(), star) << "lit as it landed";
    EXPECT_TRUE(show.multiplierSparksParticle.front()->gameObject().activeSelf());
    EXPECT_TRUE(show.IsPlaying());

    UIEventManager::ClosePlayerStarUpPanel();
    game.Frame();
    EXPECT_FALSE(show.IsPlaying());
    EXPECT_FALSE(show.multiplierSparksParticle.front()->gameObject().activeSelf());
    EXPECT_FALSE(show.multiplierGlowParticle->gameObject().activeSelf());
}

} // namespace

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
#include "engine/ui/Text.h"
#include "ui/cards/widgets/RarityLabels.h"
#include "ui/cards/players/PlayerStarUpCardParticleController.h"
#include "ui/cards/players/PlayerStarUpPanel.h"
#include "ui/cards/widgets/PlayerCardStarUI.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace {

// Every test gets a new fixture from gtest, so both counters start at zero and a count of one
// means one event in that test alone. The store is declared before the game because members are
// built in order and the game is constructed with it.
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
        // Both handlers capture the fixture and are registered under its address. TearDown has to
        // remove them under that same address, or the static events would go on calling into a
        // destroyed fixture.
        EventManager::OnShowInterstitialVideo.Subscribe(this, [this](InterstitialType, bool) { ++interstitials; });
        UIEventManager::OnPlayerStarUp.Subscribe(this, [this](Card_Player_SO*) { ++starUps; });
    }
    void TearDown() override {
        EventManager::OnShowInterstitialVideo.Unsubscribe(this);
        UIEventManager::OnPlayerStarUp.Unsubscribe(this);
    }
    // The request is followed by one frame before the panel is checked. A failed ASSERT here
    // returns from this helper only, so the calling test still runs on.
    void Open() {
        UIEventManager::OpenPlayerStarUpPanel(player, QueueType::Original);
        game.Frame();
        ASSERT_TRUE(panel->IsShown);
    }
};

TEST_F(PlayerStarUpPanelTest, OnePressOneStarWithTheStatsRecomputedAndNoInterstitialWithoutTheFlag) {
    player->CardCount().SetValue(player->CardCount().Value() + 50);
    // These three baselines are read after the cards are added and before the press, so the later
    // comparisons measure the press alone.
    const int star = player->StarLevel().Value();
    const double income = player->FinalIncomePerSecond();
    const int maxSubLevels = player->statMaxLevelsSo.MoneyPerShotLevel().Value();
    Open();
    panel->OnStarUpButtonClicked();
    // There is no frame between the two presses, so the first call itself has to block the second.
    // A block that only took effect on the next frame would give two stars and two events.
    panel->OnStarUpButtonClicked();
    EXPECT_EQ(player->StarLevel().Value(), star + 1);
    EXPECT_EQ(starUps, 1);
    EXPECT_GT(player->FinalIncomePerSecond(), income) << "the star multiplies the income";
    // Equality is accepted because a star need not raise this maximum; it just must not lower it.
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
    // Levels index the table from zero, so the last valid level is one less than its size: six
    // rows would give 5.
    const int top = static_cast<int>(constants.CardsNeededForNextStar().size()) - 1;
    player->StarLevel().SetValue(top);
    Open();
    panel->OnStarUpButtonClicked();
    EXPECT_EQ(player->StarLevel().Value(), top) << "clamped at the last star row";
    // An opening grants at most one star, so the panel is closed here to make the next Open a
    // fresh opening with its own press.
    UIEventManager::ClosePlayerStarUpPanel();
    game.Frame();

    // The -1 stays if no suitable star is found and then fails the assertion below. Stars up to 1
    // are skipped so that the level just under the perk is at least 1. With unlock stars 1, 3 and
    // 5 the loop picks 3, the player is put at 2, and the press reaches 3.
    int perkStar = -1;
    for (const int s : constants.PlayerPerkUnlockStars())
        if (s > 1) {
            perkStar = s;
            break;
        }
    ASSERT_GT(perkStar, 1);
    player->StarLevel().SetValue(perkStar - 1);
    // Set to seen first, so that finding it false afterwards can only come from this opening and
    // press.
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
    // Counts 60 frames to a second and drops any fraction, so 0.5 runs 30 frames.
    auto frames = [this](float seconds) {
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) game.Frame();
    };
    // A star counts as lit when its colour equals the earned colour exactly. Empty handles are
    // skipped before they are dereferenced, and each comparison adds 0 or 1.
    auto lit = [&afterStars] {
        int n = 0;
        for (const auto& star : afterStars.starImages) n += star && star->color == afterStars.earnedColor;
        return n;
    };
    engine::Image& spark = *show.burstSparks.front().Get();
    // Taken before the press, since the burst moves this same transform and the throw is measured
    // from here.
    const engine::Vector2 start = spark.gameObject().GetComponent<engine::RectTransform>()->anchoredPosition;
    panel->OnStarUpButtonClicked();
    // Read after the press, so this is already the new level. Going from 2 to 3, the row must show
    // 2 lit stars while the falling one is in the air and 3 once it lands.
    const int star = player->StarLevel().Value();
    frames(0.3f);
    EXPECT_TRUE(spark.gameObject().activeSelf());
    EXPECT_GT(spark.gameObject().GetComponent<engine::RectTransform>()->anchoredPosition.x, start.x + 50) << "thrown outwards";
    EXPECT_LT(spark.color.a, 1.0f) << "fading";
    frames(0.5f);
    EXPECT_FALSE(spark.gameObject().activeSelf()) << "the burst is over";

    // Together with the two waits above this comes to about 2.1 seconds after the press, a point
    // where the falling star is still active.
    frames(1.3f); // the card after the star-up is up: the new star waits for the falling one
    ASSERT_TRUE(panel->playerStarUpVisualSetterAfter.root->activeSelf());
    EXPECT_TRUE(show.meteorParticle->gameObject().activeSelf());
    EXPECT_EQ(lit(), star - 1);
    // The landing is expected within one sound step; the extra tenth of a second keeps the check
    // off the exact frame.
    frames(PlayerStarUpCardParticleController::kSoundStepSeconds + 0.1f);
    EXPECT_FALSE(show.meteorParticle->gameObject().activeSelf());
    EXPECT_EQ(lit(), star) << "lit as it landed";
    EXPECT_TRUE(show.multiplierSparksParticle.front()->gameObject().activeSelf());
    // The show must still be running here, otherwise the checks after the close would pass without
    // the close having stopped anything.
    EXPECT_TRUE(show.IsPlaying());

    UIEventManager::ClosePlayerStarUpPanel();
    game.Frame();
    EXPECT_FALSE(show.IsPlaying());
    EXPECT_FALSE(show.multiplierSparksParticle.front()->gameObject().activeSelf());
    EXPECT_FALSE(show.multiplierGlowParticle->gameObject().activeSelf());
}

// A common player shows fewer stars than the row holds: both faces centre the ones it has. Before
// the press the screen offers the next multiplier; after it, it reads the new one.
TEST_F(PlayerStarUpPanelTest, BothFacesReadTheirTextsAndCentreTheStarsOfARarityWithFewerStars) {
    const int shown = GameContstansHolder_SO::Instance().StarCounts()[player->GetRarity()];
    // With all five stars shown the row would be centred without any adjustment, so the test needs
    // a rarity that hides some.
    ASSERT_LT(shown, 5) << "the seated player's rarity has fewer stars";
    player->CardCount().SetValue(player->CardCount().Value() + 50);
    const int star = player->StarLevel().Value();
    Open();
    const PlayerStarUpView& before = panel->playerStarUpVisualSetterBefore;
    const PlayerStarUpView& after = panel->playerStarUpVisualSetterAfter;
    // An empty handle reads as a marker string, so a missing text fails an equality check with a
    // readable message instead of being dereferenced.
    const auto text = [](const engine::Handle<engine::Text>& t) { return t ? t->text() : std::string("(none)"); };
    // Positions spread evenly around zero add up to zero. Three stars at -40, 0 and 40 pass, while
    // the same three left in the first places of a five-star row, at -80, -40 and 0, add up to
    // -120 and fail. Hidden stars are left out, and the tolerance absorbs float rounding.
    const auto centred = [shown](const PlayerStarUpView& view) {
        float sum = 0;
        int active = 0;
        for (const auto& image : view.stars->starImages) {
            if (!image->gameObject().activeSelf()) continue;
            ++active;
            sum += image->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition.x;
        }
        return active == shown && std::abs(sum) < 1e-3f;
    };
    ASSERT_TRUE(before.root->activeSelf());
    EXPECT_FALSE(after.root->activeSelf());
    EXPECT_EQ(text(before.header), "Ready to star up!");
    EXPECT_EQ(text(before.name), player->PlayerName());
    // The multiplier shown is the star level itself, so a player at star 1 reads x1 and is offered
    // x2.
    EXPECT_EQ(text(before.multiplier), "x" + std::to_string(star));
    EXPECT_EQ(text(before.nextMultiplier), "x" + std::to_string(star + 1));
    EXPECT_EQ(text(before.rarity->rarityText), "Common");
    EXPECT_TRUE(centred(before)) << "the rarity's stars centred in the row";
    EXPECT_FALSE(text(before.detailedDescription).empty());
    EXPECT_FALSE(text(before.detailedInfo).empty());

    panel->OnStarUpButtonClicked();
    // Gives the show 150 frames to swap the faces, as the after face is not up at the moment of
    // the press.
    for (int f = 0; f < 150; ++f) game.Frame();
    ASSERT_TRUE(after.root->activeSelf());
    EXPECT_FALSE(before.root->activeSelf());
    EXPECT_EQ(text(after.header), "Star up complete!");
    EXPECT_EQ(text(after.multiplier), "x" + std::to_string(star + 1)) << "the new multiplier";
    EXPECT_FALSE(after.nextMultiplier) << "no arrow after the star-up";
    EXPECT_TRUE(centred(after));
    EXPECT_TRUE(after.actionButton->activeInHierarchy()) << "the continue button";
    UIEventManager::ClosePlayerStarUpPanel();
    game.Frame();
}

} // namespace

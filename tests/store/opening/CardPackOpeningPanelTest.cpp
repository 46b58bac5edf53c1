// The pack opening in the real game scene, stepped frame by frame: the request grants at once, the
// popup stages the kept loot with the waits of its sequence, the summary lists it and the claim
// closes and saves. Times are checked against the animators' state changes, within a frame or two.
#include "tests/host/HeadlessGame.h"

#include "core/data/AllBoosterCards_SO.h"
#include "core/data/AllCashCurrencyCards_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/Card_CashCurrency_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/RemoteConfigValuesHolder_SO.h"
#include "core/events/UIEventManager.h"
#include "core/bootstrap/ReferenceManager.h"
#include "engine/services/RemoteConfigService.h"
#include "store/PackManager.h"
#include "store/packs/Pack_Random_SO.h"
#include "core/save/SaveManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "store/opening/CardPackOpeningPanel.h"
#include "store/opening/ItemDetailPanelInCardPackOpening.h"
#include "store/opening/LargeCardTweenController.h"
#include "store/packs/Pack_SO_Base.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// A pack whose loot is fixed, one entry per copy.
class ListedPack final : public Pack_SO_Base {
public:
    // The list order is the loot order and a card listed twice counts as two copies, so a test
    // decides exactly what an opening grants. The rarity defaults to RARE, which the tests here
    // leave as it is.
    explicit ListedPack(std::vector<Card_Base_SO*> cards, Rarity rarity = Rarity::RARE) : loot_(std::move(cards)) {
        name = "Test Pack";
        packRarity = rarity;
    }
    // Hands out a copy of the same list on each call and rolls nothing, so expected counts can be
    // worked out from the constructor argument.
    std::vector<Card_Base_SO*> GetLoot() const override { return loot_; }
    std::vector<Card_Base_SO*> GetLootForAdAfterPackOpening() const override { return {}; }
    std::string PackLocalizedName() const override { return "TEST PACK"; }

private:
    std::vector<Card_Base_SO*> loot_;
};

// Scene paths from the root object down. They are used both to find objects and to press buttons,
// so renaming or moving a node in the scene breaks these tests until the path here follows.
constexpr const char* kPanel = "UI/CardPackOpeningPanel";
constexpr const char* kSwipe = "UI/CardPackOpeningPanel/SwipeArea";
constexpr const char* kSkip = "UI/CardPackOpeningPanel/Controls/SkipButton";
constexpr const char* kClaim = "UI/CardPackOpeningPanel/Summary/Card/ClaimButton";
// Times are only known to whole frames: the start and the end of a measured wait can each be off
// by one, and half a frame more absorbs rounding.
constexpr float kFrameSlack = 2.5f * HeadlessGame::kFrame;

// One state entry of one watched animator. The time is the simulated clock at the start of the
// frame in which the state was entered, because Run advances the clock after the frame.
struct Entered {
    double at;
    std::string animator, state;
};

class CardPackOpeningPanelTest : public ::testing::Test {
protected:
    // The scene is searched only after StartUp. A fatal failure here, also one inside Watch, makes
    // the framework skip the test body, so the tests can use the panel without checking it again.
    void SetUp() override {
        game.StartUp();
        panel = game.host->scene().Find(kPanel)->GetComponent<CardPackOpeningPanel>();
        ASSERT_NE(panel, nullptr);
        Watch("UI", *game.host->scene().Find(kPanel));
        Watch("Pack", *game.host->scene().Find(std::string(kPanel) + "/Pack"));
        for (const char* card : {"Large3DPlayerCard", "Large3DBoosterCard", "Large3DCurrencyCard"})
            Watch(card, *game.host->scene().Find(std::string("UI/Large3DCards/") + card));
    }
    // Runs while the game and its animators still exist. The handlers hold this fixture and append
    // to its log, so they have to be gone before the members are destroyed.
    void TearDown() override {
        for (engine::anim::Animator* animator : watched) animator->onStateEnter.Unsubscribe(this);
    }

    // The name is copied into the handler because the parameter ends with this call, while the
    // clock is read through the fixture each time a state is entered. The name is also the key
    // EnteredAt searches by.
    void Watch(std::string name, engine::GameObject& object) {
        auto* animator = object.GetComponent<engine::anim::Animator>();
        ASSERT_NE(animator, nullptr) << name;
        watched.push_back(animator);
        animator->onStateEnter.Subscribe(this, [this, name](const engine::anim::AnimatorState& state) {
            log.push_back({now, name, state.name});
        });
    }

    // Rounds to the nearest whole number of frames. A zero or negative time runs none, so a wait
    // written as a target time minus now does nothing when the target has already passed.
    void Run(float seconds) {
        const int frames = static_cast<int>(seconds / HeadlessGame::kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) {
            game.Frame();
            // Advanced after the frame, so whatever happens in the first frame after a button
            // press carries the same time as the press.
            now += HeadlessGame::kFrame;
        }
    }
    // The first entry of the state after a time, if any.
    std::optional<double> EnteredAt(const std::string& animator, const std::string& state, double after = 0) const {
        // Entries are logged in the order they happen, so the first match is the earliest. The
        // comparison includes equality because a state entered in the frame right after a tap has
        // exactly the time of the tap.
        for (const Entered& e : log)
            if (e.animator == animator && e.state == state && e.at >= after) return e.at;
        return std::nullopt;
    }
    bool SummaryOpen() const { return panel->itemDetailPanelInCardPackOpening->IsOpen; }

    // Opens the pack and swipes it at once; the time of the swipe.
    double OpenAndSwipe(Pack_SO_Base& pack) {
        // The request comes first, then a tenth of a second of frames for the popup to open, since
        // the swipe area can only be pressed once the panel is up.
        UIEventManager::OpenCardPackOpenPanel(&pack, false);
        Run(0.1f);
        EXPECT_TRUE(panel->IsOpen);
        // Taken before the press, so waits measured from it include the frame that handles the
        // swipe.
        const double swipe = now;
        EXPECT_TRUE(game.Press(kSwipe));
        return swipe;
    }

    // The first card of that rarity in catalogue order, or null when the catalogue has none.
    static Card_Player_SO* PlayerOf(Rarity rarity) {
        for (Card_Player_SO* card : AllPlayerCards_SO::Instance().PlayerCards())
            if (card->GetRarity() == rarity) return card;
        return nullptr;
    }
    static Card_Booster_SO* Booster() { return AllBoosterCards_SO::Instance().BoosterCards().front(); }
    static Card_CashCurrency_SO* Cash() { return AllCashCurrencyCards_SO::Instance().cashCards.front(); }

    // Declared before the game because members are built in order and the game is constructed from
    // the store; it is also destroyed after the game.
    engine::MemoryPreferenceStore store;
    HeadlessGame game{store};
    CardPackOpeningPanel* panel = nullptr;
    std::vector<engine::anim::Animator*> watched;
    std::vector<Entered> log;
    // Simulated seconds since the end of SetUp. Only Run moves it, so presses and direct calls
    // take no time.
    double now = 0;
};

// With the card shown at 1.2 s after the swipe, the taps fall 0.5 s and 1.0 s after that, one on
// each side of the 0.9 s limit. Waits are computed from the time the card was shown rather than
// added up, so rounding in earlier runs does not build up.
TEST_F(CardPackOpeningPanelTest, AOneCardPackTurnsByItselfTakesATapAfterItsTurnAndEndsASecondLater) {
    ListedPack pack({Booster()});
    const double swipe = OpenAndSwipe(pack);
    Run(1.6f);
    const auto shown = EnteredAt("Large3DBoosterCard", "Card_FadeIn");
    ASSERT_TRUE(shown);
    EXPECT_NEAR(*shown - swipe, 1.2, kFrameSlack) << "0.3 s of opening and 0.9 s of standing by";

    // A tap within its first 0.9 s does nothing; one after takes it away.
    Run(static_cast<float>(*shown + 0.5 - now));
    EXPECT_TRUE(EnteredAt("Large3DBoosterCard", "Card_Turn")) << "the card turns with no tap";
    ASSERT_TRUE(game.Press(kSwipe));
    Run(0.2f);
    EXPECT_FALSE(EnteredAt("Large3DBoosterCard", "Card_FadeOut"));
    Run(static_cast<float>(*shown + 1.0 - now));
    const double tap = now;
    ASSERT_TRUE(game.Press(kSwipe));
    Run(0.1f);
    EXPECT_TRUE(EnteredAt("Large3DBoosterCard", "Card_FadeOut", tap));

    // A second for the card to go, then half a second to the summary; no next card comes.
    Run(static_cast<float>(tap + 1.45 - now));
    // Checked at 1.45 s after the tap and again at 1.6 s, which brackets the expected 1.5 s
    // without relying on an exact frame.
    EXPECT_FALSE(SummaryOpen());
    Run(0.15f);
    EXPECT_TRUE(SummaryOpen());
    // The index counts the cards already brought up: it is 1 while the first card is on screen and
    // stays 1 when no other follows.
    EXPECT_EQ(panel->CurrentCardIndex(), 1);
}

// A booster follows the epic player because it appears on a different large card with its own
// animator. Its fade-in therefore marks the arrival of the next card and cannot be mistaken for
// the first one.
TEST_F(CardPackOpeningPanelTest, AnEpicPlayerShakesThreeSecondsBeforeItsTurnAndTakesTapsAfterThreePointNine) {
    Card_Player_SO* epic = PlayerOf(Rarity::EPIC);
    ASSERT_NE(epic, nullptr);
    ListedPack pack({epic, Booster()});
    OpenAndSwipe(pack);
    Run(1.3f);
    const auto shown = EnteredAt("Large3DPlayerCard", "Card_FadeIn");
    ASSERT_TRUE(shown);
    // About 1.1 s after the card appeared: it has been clicked and the delayed turn is running,
    // but the turn itself must not have started.
    Run(1.0f);
    EXPECT_TRUE(EnteredAt("Large3DPlayerCard", "Card_Click"));
    EXPECT_TRUE(EnteredAt("Large3DPlayerCard", "Card_DelayedTurn"));
    EXPECT_FALSE(EnteredAt("Large3DPlayerCard", "Card_Turn"));

    Run(static_cast<float>(*shown + 3.2 - now));
    const auto turn = EnteredAt("UI", "PackOpening_PlayerCardTurn");
    ASSERT_TRUE(turn);
    EXPECT_NEAR(*turn - *shown, 3.0, kFrameSlack) << "the flip and the stinger come 3 s after the card";

    // A tap at 3.7 s and one at 4.0 s stand on either side of the 3.9 s limit. The first must
    // leave the card in place, or the second would have nothing to take away.
    Run(static_cast<float>(*shown + 3.7 - now));
    ASSERT_TRUE(game.Press(kSwipe));
    Run(0.1f);
    EXPECT_FALSE(EnteredAt("Large3DPlayerCard", "Card_FadeOut")) << "taps wait 3.9 s for such a player";
    Run(static_cast<float>(*shown + 4.0 - now));
    const double tap = now;
    ASSERT_TRUE(game.Press(kSwipe));
    Run(1.2f);
    EXPECT_TRUE(EnteredAt("Large3DPlayerCard", "Card_FadeOut", tap));
    const auto next = EnteredAt("Large3DBoosterCard", "Card_FadeIn", tap);
    ASSERT_TRUE(next);
    EXPECT_NEAR(*next - tap, 1.0, kFrameSlack) << "the next card a second after the tap";
}

// The loot is listed in the reverse of the expected order, so the summary can only pass by sorting
// the cards itself.
TEST_F(CardPackOpeningPanelTest, SkippingOnTheFirstCardShowsEveryCardHalfASecondLaterPlayersFirst) {
    Card_Player_SO* player = PlayerOf(Rarity::COMMON);
    ASSERT_NE(player, nullptr);
    ListedPack pack({Cash(), Booster(), player});
    OpenAndSwipe(pack);
    // The first card comes 1.2 s after the swipe, so at 1.4 s it is on screen and the other two
    // have not been shown.
    Run(1.4f);
    ASSERT_EQ(panel->CurrentCardIndex(), 1);
    const double skip = now;
    ASSERT_TRUE(game.Press(kSkip));
    Run(0.45f);
    EXPECT_FALSE(SummaryOpen());
    Run(0.1f);
    ASSERT_TRUE(SummaryOpen());
    // Now is the end of the last run, about 0.55 s after the skip, and not the moment the summary
    // opened. The wider tolerance allows for that.
    EXPECT_NEAR(now - skip, 0.5, 0.1);

    const auto& list = *panel->itemDetailPanelInCardPackOpening->itemDetailUI->cardsListView.Get();
    ASSERT_EQ(list.allCardWidgets.size(), 3u) << "every card of the loot";
    EXPECT_EQ(list.allCardWidgets[0]->gameObject().name(), "PlayerCard");
    EXPECT_EQ(list.allCardWidgets[1]->gameObject().name(), "BoosterCard");
    EXPECT_EQ(list.allCardWidgets[2]->gameObject().name(), "CurrencyCard");
    EXPECT_EQ(player->NewCardCountAtLastOpen(), 0) << "listing a card clears its copies won";
}

TEST_F(CardPackOpeningPanelTest, TwoCopiesOfOnePlayerShowOneCardThatCountsBoth) {
    Card_Player_SO* player = PlayerOf(Rarity::RARE);
    ASSERT_NE(player, nullptr);
    // The stored count need not start at zero, so the grant is checked as a difference.
    const int before = player->CardCount().Value();
    ListedPack pack({player, player});
    OpenAndSwipe(pack);
    // The panel merges equal cards into one entry, while the grant still counts each copy.
    ASSERT_EQ(panel->Cards().size(), 1u);
    EXPECT_EQ(player->CardCount().Value(), before + 2);
    Run(2.0f); // the card, and the count animation 0.6 s after its turn
    // The copies won stay readable as long as the card is being staged; they are cleared only when
    // the summary lists the card.
    EXPECT_EQ(player->NewCardCountAtLastOpen(), 2);
    auto* counts = game.host->scene().Find("UI/Large3DCards/Large3DPlayerCard")->GetComponent<LargeCardTweenController>();
    ASSERT_NE(counts, nullptr);
    EXPECT_EQ(counts->newCountText->text(), "x2");
    Run(2.5f);
    ASSERT_TRUE(game.Press(kSwipe));
    // Covers the 1.5 s from the tap to the summary with a little to spare.
    Run(1.7f);
    ASSERT_TRUE(SummaryOpen());
    engine::GameObject* badge =
        game.host->scene().Find("UI/CardPackOpeningPanel/Summary/Card/ScrollView/Cards/PlayerCard/CardCountToGive/Text");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->GetComponent<engine::Text>()->text(), "x2");
}

// The count animation of a player this opening unlocked, from the request 0.6 s after its turn.
TEST_F(CardPackOpeningPanelTest, APlayerUnlockedByTheOpeningPopsItsStarThenBreaksItsLockAndFillsItsBar) {
    // The loop does not stop at a match, so the last fitting card is used. A count of zero
    // matters: the pack then brings exactly the copies the unlock needs, with none to spare.
    Card_Player_SO* locked = nullptr;
    for (Card_Player_SO* card : AllPlayerCards_SO::Instance().PlayerCards())
        if (card->GetRarity() == Rarity::COMMON && card->GetLockStatus() != LockStatus::UNLOCKED && card->CardCount().Value() == 0)
            locked = card;
    ASSERT_NE(locked, nullptr);
    const int unlock = GameContstansHolder_SO::Instance().CardsNeededForNextStar()[0][static_cast<std::size_t>(Rarity::COMMON)];
    ListedPack pack(std::vector<Card_Base_SO*>(static_cast<std::size_t>(unlock), locked));
    std::optional<double> request;
    std::vector<std::pair<double, bool>> bars; // time, animated
    // Both handlers are in place before the opening, so no event can be missed. They write to
    // locals of this test by reference and must be removed before those go out of scope.
    UIEventManager::OnPlayLargeCardCountTween.Subscribe(this, [&](Card_Base_SO*, bool) { request = now; });
    UIEventManager::OnAnimateCardCountBar.Subscribe(this, [&](int, int, bool animate, bool) { bars.emplace_back(now, animate); });
    OpenAndSwipe(pack);
    ASSERT_TRUE(locked->IsUnlockedAtThisPackOpening());
    // Long enough for the whole sequence: the card, its turn, 0.6 s to the request and then 4.05 s
    // to the last bar animation.
    Run(8.0f);
    UIEventManager::OnPlayLargeCardCountTween.Unsubscribe(this);
    UIEventManager::OnAnimateCardCountBar.Unsubscribe(this);
    ASSERT_TRUE(request);
    const auto unlocked = EnteredAt("Large3DPlayerCard", "Card_Unlock");
    ASSERT_TRUE(unlocked);
    EXPECT_NEAR(*unlocked - *request, 3.3, kFrameSlack);
    // Set before the animation, then animated at 0.75 s, set at 2.8 s and animated last at 4.05 s.
    ASSERT_GE(bars.size(), 4u);
    EXPECT_FALSE(bars[0].second);
    EXPECT_NEAR(bars[1].first - *request, 0.75, kFrameSlack);
    // The last entry is used instead of a fixed index because the sequence may set the bar more
    // than four times.
    EXPECT_NEAR(bars.back().first - *request, 4.05, kFrameSlack);
    EXPECT_TRUE(bars.back().second);
}

TEST_F(CardPackOpeningPanelTest, ASecondOpeningWaitsInThePopupLaneAndShowsItsOwnLootAfterTheClaim) {
    Card_Player_SO* player = PlayerOf(Rarity::COMMON);
    ListedPack first({Booster()}), second({player, player, player});
    const int before = player->CardCount().Value();
    UIEventManager::OpenCardPackOpenPanel(&first, false);
    UIEventManager::OpenCardPackOpenPanel(&second, true);
    // No frame has run since the two requests, so the copies cannot come from the popup's staging.
    EXPECT_EQ(player->CardCount().Value(), before + 3) << "both granted at the request";
    Run(0.2f);
    EXPECT_EQ(panel->Pack(), &first);
    ASSERT_TRUE(game.Press(kSwipe));
    Run(1.5f);
    ASSERT_TRUE(game.Press(kSkip));
    Run(0.7f);
    ASSERT_TRUE(game.Press(kClaim));
    Run(0.2f);
    // The panel being open would also be true if the claim had failed to close it, so the pack is
    // compared as well.
    EXPECT_TRUE(panel->IsOpen) << "the waiting opening comes up";
    EXPECT_EQ(panel->Pack(), &second);
    // The summary of the first opening cleared only the cards it listed; the count of the second
    // is still there for its own staging.
    EXPECT_EQ(player->NewCardCountAtLastOpen(), 3);
    EXPECT_FALSE(SummaryOpen());
}

TEST_F(CardPackOpeningPanelTest, TheClaimClosesTheOpeningAndBringsTheTopBarBack) {
    ListedPack pack({Booster()});
    OpenAndSwipe(pack);
    // Read once while the panel is open, so that the false after the claim shows a real change.
    EXPECT_TRUE(GlobalVariablesHolder_SO::Instance().PanelVisibilityVariables().IsCardOpeningPanelVisible());
    Run(1.4f);
    ASSERT_TRUE(game.Press(kSkip));
    Run(0.7f);
    ASSERT_TRUE(game.Press(kClaim));
    Run(0.1f);
    EXPECT_FALSE(panel->IsOpen);
    EXPECT_FALSE(SummaryOpen());
    EXPECT_FALSE(GlobalVariablesHolder_SO::Instance().PanelVisibilityVariables().IsCardOpeningPanelVisible());
    EXPECT_EQ(Booster()->NewCardCountAtLastOpen(), 0);
}

// Remote values for one test: the flag of interstitials after an opening.
class FlagService final : public engine::RemoteConfigService {
public:
    // The flag is fixed for the life of the service; a test that needs the other value uses a
    // second object.
    explicit FlagService(bool on) : on_(on) {}
    void CheckDependencies(DependencyCallback done) override { done(true, ""); }
    void SetDefaults(std::map<std::string, engine::RemoteValue>) override {}
    void Fetch(FetchCallback done, std::chrono::seconds) override { done(true); }
    bool Activate() override { return true; }
    // Only this one key has a value. For the others the answer is empty, as for a key the remote
    // side does not know.
    std::optional<engine::RemoteValue> GetValue(std::string_view key) const override {
        if (key == "Interstitial_Pack_Open") return engine::RemoteValue{on_};
        return std::nullopt;
    }
    std::vector<std::string> Keys() const override { return {"Interstitial_Pack_Open"}; }
    engine::FetchStatus LastFetchStatus() const override { return engine::FetchStatus::Success; }
    std::optional<engine::DateTime> LastFetchTime() const override { return std::nullopt; }
    void Poll() override {}

private:
    bool on_;
};

// The interstitial after a claim follows the remote flag and leaves out the daily ads pack, which
// is known by itself, whatever its name reads in the player's language.
TEST_F(CardPackOpeningPanelTest, TheClaimShowsAnInterstitialUnlessTheFlagIsOffOrThePackIsTheDailyAdsPack) {
    ListedPack other({Booster()});
    RemoteConfigValuesHolder_SO* remote = GlobalVariablesHolder_SO::Instance().RemoteConfigValuesHolder();
    ASSERT_NE(remote, nullptr);
    auto* summary = panel->itemDetailPanelInCardPackOpening.Get();
    // The pack the manager holds is compared by pointer, which is why the name and its translation
    // play no part.
    Pack_SO_Base* rewarded = summary->referenceManager->PackManager().rewardedPack;
    ASSERT_NE(rewarded, nullptr);
    struct Case {
        bool flag;
        Pack_SO_Base* pack;
        bool interstitial;
    };
    FlagService on(true), off(false);
    // The first row is the only one that allows the interstitial. Each of the others changes a
    // single condition, the pack or the flag, so a failure points at the rule that broke.
    for (const Case& c : {Case{true, &other, true}, Case{true, rewarded, false}, Case{false, &other, false}}) {
        remote->UseService(c.flag ? static_cast<const engine::RemoteConfigService&>(on) : off);
        // The summary is given the pack directly and asked for its decision, with no opening
        // played and no claim pressed.
        summary->pack = c.pack;
        EXPECT_EQ(summary->ShowsInterstitialAfterClaim(), c.interstitial) << c.flag << " " << c.pack->name;
    }
    // The holder is shared by the whole program, so the installed service is put back before the
    // two local ones go out of scope.
    remote->UseInstalledService();
}

// A stop at any point after the request keeps the loot: the records were saved with it.
TEST(CardPackOpeningGrant, TheRecordsHoldTheLootRightAfterTheRequest) {
    engine::MemoryPreferenceStore store;
    Card_Player_SO* player = nullptr;
    int granted = 0;
    {
        HeadlessGame game{store};
        game.StartUp();
        // Takes the last common player, since the loop runs on after a match.
        for (Card_Player_SO* card : AllPlayerCards_SO::Instance().PlayerCards())
            if (card->GetRarity() == Rarity::COMMON) player = card;
        ASSERT_NE(player, nullptr);
        ListedPack first({player, player}), second({player});
        UIEventManager::OpenCardPackOpenPanel(&first, false);
        UIEventManager::OpenCardPackOpenPanel(&second, false); // waits behind the first
        // Three copies are granted at this point, two from the pack on screen and one from the
        // pack in the lane, and still no frame has run.
        granted = player->CardCount().Value();
        // The game is killed here, with one opening on screen and one in the lane.
    }
    store.DiscardUnflushed(); // what no flush made durable dies with the process
    // Card objects outlive a game within one process. Without this reset the old count would still
    // be in memory and the comparison below would pass even if nothing had been saved.
    player->CardCount().SetValue(0);
    HeadlessGame again{store};
    again.StartUp();
    EXPECT_EQ(player->CardCount().Value(), granted);
}

} // namespace

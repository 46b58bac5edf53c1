// The rewarded button pressed as a finger presses it, with the ads layer's request written down,
// and the booster-for-an-ad draw.
#include "tests/engine/ui/UiTestSupport.h"

#include "core/data/Card_Booster_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "engine/core/Subscriptions.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "ui/shell/buttons/BoosterWithAdDraw.h"
#include "ui/shell/buttons/RewardedButton.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The fixture plays the ads layer. Its listener counts a request and keeps both callbacks without
// calling them, so a test decides when the ad answers and how, by calling watched or notWatched.
struct RewardedButtonTest : uitest::UiFixture {
    GlobalVariablesHolder_SO& globals = GlobalVariablesHolder_SO::Instance();
    engine::GameObject& canvas = MakeCanvas("Screen");
    engine::EventSystem events{scene};
    engine::GameObject& node = MakeImage("Rewarded", canvas, {10, 10}, {100, 60});
    engine::Button& toolkitButton = node.AddComponent<engine::Button>();
    RewardedButton& button = node.AddComponent<RewardedButton>();
    engine::GameObject& videoIcon = MakeImage("VideoIcon", node, {0, 0}, {20, 20});
    engine::Subscriptions listening;
    int requests = 0;
    // Empty until a request arrives, and calling an empty std::function throws. Tests therefore
    // make sure of a request before they answer it.
    std::function<void()> watched, notWatched;
    int granted = 0, declined = 0;

    RewardedButtonTest() {
        // The globals are one shared instance, so they are reset here and again in the destructor
        // to keep one test's flags out of the next.
        globals.SetToDefaultValues();
        button.elementsForHidingOnNoAdsBought.push_back(&videoIcon);
        listening.Add(EventManager::OnShowRewardedVideo, this,
                      [this](std::function<void()> give, RewardedType, std::function<void()> none) {
                          ++requests;
                          watched = std::move(give);
                          notWatched = std::move(none);
                      });
    }
    ~RewardedButtonTest() override { globals.SetToDefaultValues(); }

    void InitButton() {
        button.Init([this] { ++granted; }, RewardedType::DoubleOfflineEarnings, [this] { ++declined; });
    }
    // Down and up at the same point make a click. The centre is worked out at each press from
    // where the node then is.
    void Press() {
        const engine::Vector2 at = Rt(node).ScreenCenter();
        events.PointerDown(0, at);
        events.PointerUp(0, at);
    }
};

TEST_F(RewardedButtonTest, PressableOnlyOnceOpenedAndAnAdIsReady) {
    globals.isRewardedVideoReady = true;
    InitButton();
    EXPECT_FALSE(toolkitButton.interactable) << "Init alone leaves it closed until its owner opens it";
    Press();
    EXPECT_EQ(requests, 0);

    globals.isRewardedVideoReady = false;
    button.InitOnEnable();
    EXPECT_FALSE(toolkitButton.interactable) << "no ad ready";
    // The flag is set before the notice is sent, because the notice carries no value and the
    // button has to read the flag when it hears it.
    globals.isRewardedVideoReady = true;
    EventManager::RewardedReady();
    EXPECT_TRUE(toolkitButton.interactable) << "the ready notice opens it";

    // A listening button would take the notice and close: a closed owner's button no longer listens.
    button.InitOnDisable();
    globals.isRewardedVideoReady = false;
    EventManager::RewardedReady();
    EXPECT_TRUE(toolkitButton.interactable);
    EXPECT_TRUE(videoIcon.activeSelf());
}

TEST_F(RewardedButtonTest, APressAsksForOneAdAndGrantsOnlyWhatTheAdsLayerAnswers) {
    Press();
    EXPECT_EQ(requests, 0) << "a press before Init does nothing";

    globals.isRewardedVideoReady = true;
    InitButton();
    button.InitOnEnable();
    Press();
    ASSERT_EQ(requests, 1);
    EXPECT_EQ(granted, 0) << "nothing before the ad answers";
    notWatched();
    EXPECT_EQ(declined, 1);
    EXPECT_EQ(granted, 0);
    // A refusal does not use the button up. Each request replaces both stored callbacks, so
    // watched below is the one from the latest request.
    Press();
    watched();
    EXPECT_EQ(granted, 1);
}

TEST_F(RewardedButtonTest, WithNoAdsOwnedAPressGrantsAtOnceAndTheVideoHintsGo) {
    // Owned before Init, and bought while the button waits.
    for (const bool boughtLater : {false, true}) {
        SCOPED_TRACE(boughtLater);
        // Both passes share one fixture, so the flags, the icon and the counters from the first
        // are put back before the second.
        globals.SetToDefaultValues();
        videoIcon.SetActive(true);
        granted = requests = 0;
        if (!boughtLater) globals.IsNoAdsBought().SetValue(true);
        InitButton();
        if (boughtLater) {
            EXPECT_TRUE(videoIcon.activeSelf());
            // The later purchase takes two steps: the stored value changes first, then the notice
            // tells the waiting button, which hides the icon without another Init.
            globals.IsNoAdsBought().SetValue(true);
            EventManager::NoAdsBought(true);
        }
        EXPECT_FALSE(videoIcon.activeSelf());
        button.InitOnEnable();
        EXPECT_TRUE(toolkitButton.interactable) << "no ad needs to be ready";
        Press();
        EXPECT_EQ(granted, 1);
        EXPECT_EQ(requests, 0);
    }
}

TEST_F(RewardedButtonTest, KeptElementsStayWithNoAds) {
    globals.IsNoAdsBought().SetValue(true);
    // Set before Init, since Init is where an owned purchase hides the listed elements.
    button.DontHideElements = true;
    InitButton();
    EXPECT_TRUE(videoIcon.activeSelf());
}

TEST_F(RewardedButtonTest, AnAnswerAfterTheButtonHasGoneGrantsNothing) {
    globals.isRewardedVideoReady = true;
    InitButton();
    button.InitOnEnable();
    Press();
    ASSERT_EQ(requests, 1);
    // The toolkit button, the rewarded button and the icon go with the node, so their references
    // must not be used after this. The stored callback outlives them and has to notice that its
    // button is gone.
    scene.DestroyImmediate(node);
    watched();
    EXPECT_EQ(granted, 0);
}

TEST(BoosterWithAdDraw, TheDrawFallsToTheFirstRarityWhoseRunningSumReachesIt) {
    // The running sums are 40, 70, 90 and 100. A draw of 40 reaches the first sum and is common,
    // 40.5 passes it and is rare, and 95 passes 90 and is legendary.
    const std::array<int, 4> rates{40, 30, 20, 10};
    struct Case {
        float draw;
        Rarity expected;
    };
    for (const Case c : {Case{0, Rarity::COMMON}, Case{35, Rarity::COMMON}, Case{40, Rarity::COMMON},
                         Case{40.5f, Rarity::RARE}, Case{65, Rarity::RARE}, Case{85, Rarity::EPIC},
                         Case{90, Rarity::EPIC}, Case{95, Rarity::LEGENDARY}, Case{100, Rarity::LEGENDARY}}) {
        SCOPED_TRACE(c.draw);
        EXPECT_EQ(BoosterWithAdDraw::RarityFor(rates, c.draw), c.expected);
    }
}

TEST(BoosterWithAdDraw, ChoosesAmongTheDrawnRarityOfTheActiveCourtOrOffersNone) {
    Card_Booster_SO common, rareA, rareB;
    // The first card keeps its default rarity, which the court 0 case below needs to be common.
    rareA.rarity = rareB.rarity = Rarity::RARE;
    const std::vector<Card_Booster_SO*> cards{&common, &rareA, &rareB};
    // Court 1 gives everything to rare; court 0 to common.
    const std::vector<double> rates{100, 0, 0, 0, 0, 100.9, 0, 0};
    // The first number draws the rarity and the second picks among the cards of that rarity. Here
    // 0.99 over two rare cards lands on the second.
    engine::ScriptedRandom random{0.5, 0.99};
    EXPECT_EQ(BoosterWithAdDraw::Choose(rates, 1, cards, random), &rareB);
    engine::ScriptedRandom again{0.5, 0.0};
    EXPECT_EQ(BoosterWithAdDraw::Choose(rates, 0, cards, again), &common);

    // Each court takes four rates in a row, so eight rates cover courts 0 and 1. Court 2 would
    // start at entry 8, past the end.
    engine::ScriptedRandom unused;
    EXPECT_EQ(BoosterWithAdDraw::Choose(rates, 2, cards, unused), nullptr) << "no rates for a third court";
    EXPECT_EQ(BoosterWithAdDraw::Choose(rates, -1, cards, unused), nullptr);
    // With all rates at 0 the running sums stay at 0, and the highest draw passes them. No card in
    // the list is legendary, so there is none to offer.
    engine::ScriptedRandom legendary{1.0};
    EXPECT_EQ(BoosterWithAdDraw::Choose({0, 0, 0, 0}, 0, cards, legendary), nullptr) << "no legendary booster";
}

} // namespace

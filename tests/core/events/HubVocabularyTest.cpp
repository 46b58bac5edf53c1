#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/events/HubArguments.h"

#include "core/data/GameContstansHolder_SO.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

template <std::size_t N>
std::set<std::string_view> DuplicateNames(const std::array<HubEventInfo, N>& vocabulary,
                                          std::string_view HubEventInfo::*field) {
    std::set<std::string_view> seen, duplicates;
    for (const HubEventInfo& info : vocabulary)
        if (!seen.insert(info.*field).second) duplicates.insert(info.*field);
    return duplicates;
}

// The raise operation a hub event gets when nothing says otherwise: the event name without "On",
// and for the UI buttons that open or close something, without "Click" as well.
std::string DefaultRaiseName(std::string_view event) {
    std::string name(event.substr(2));
    if (name.starts_with("ClickOpen") || name.starts_with("ClickClose")) name.erase(0, 5);
    return name;
}

template <std::size_t N>
std::map<std::string_view, std::string_view> RenamedRaises(const std::array<HubEventInfo, N>& vocabulary) {
    std::map<std::string_view, std::string_view> renamed;
    for (const HubEventInfo& info : vocabulary)
        if (info.raise != DefaultRaiseName(info.event)) renamed.emplace(info.event, info.raise);
    return renamed;
}

template <std::size_t N>
std::set<std::string_view> RaisesOfKind(const std::array<HubEventInfo, N>& vocabulary, HubRaiseKind kind) {
    std::set<std::string_view> names;
    for (const HubEventInfo& info : vocabulary)
        if (info.kind == kind) names.insert(info.raise);
    return names;
}

template <std::size_t N>
std::vector<std::string_view> QueryEvents(const std::array<HubEventInfo, N>& vocabulary) {
    std::vector<std::string_view> names;
    for (const HubEventInfo& info : vocabulary)
        if (info.role == HubEventRole::Query) names.push_back(info.event);
    return names;
}

// Subscribes a callable for the length of a scope.
template <typename Event, typename Callable>
class ScopedHandler {
public:
    ScopedHandler(Event& event, Callable callable) : event_(event) { event_.Subscribe(this, std::move(callable)); }
    ~ScopedHandler() { event_.Unsubscribe(this); }
    ScopedHandler(const ScopedHandler&) = delete;
    ScopedHandler& operator=(const ScopedHandler&) = delete;

private:
    Event& event_;
};

MainState& CurrentMainState() { return GlobalVariablesHolder_SO::Instance().gameState.mainState; }

// Leaves the main state as the test found it.
class HubRaiseTest : public ::testing::Test {
protected:
    void TearDown() override { CurrentMainState() = saved_; }

private:
    MainState saved_ = CurrentMainState();
};

TEST(HubVocabularyTest, HubsHoldTheirWholeVocabularyWithUniqueNames) {
    EXPECT_EQ(EventManager::kVocabulary.size(), 158u);
    EXPECT_EQ(UIEventManager::kVocabulary.size(), 152u);

    EXPECT_TRUE(DuplicateNames(EventManager::kVocabulary, &HubEventInfo::event).empty());
    EXPECT_TRUE(DuplicateNames(EventManager::kVocabulary, &HubEventInfo::raise).empty());
    EXPECT_TRUE(DuplicateNames(UIEventManager::kVocabulary, &HubEventInfo::event).empty());
    EXPECT_TRUE(DuplicateNames(UIEventManager::kVocabulary, &HubEventInfo::raise).empty());
}

TEST(HubVocabularyTest, OnlyTheKnownRaisesAreNamedApartFromTheirEvents) {
    using Renames = std::map<std::string_view, std::string_view>;
    EXPECT_EQ(RenamedRaises(EventManager::kVocabulary),
              (Renames{{"OnRewardedVideoReady", "RewardedReady"}, {"OnMapAssetLoaded", "MapAssetsLoaded"}}));
    EXPECT_EQ(RenamedRaises(UIEventManager::kVocabulary),
              (Renames{{"OnCloseBoosterDetailsPanel", "CLoseBoosterDetailsPanel"}}));
    // The three button requests that click "On" something keep "Click" in their raise.
    for (std::string_view raise : {"ClickOnDunkButton", "ClickOnUpgradePanel", "ClickOnBuySlot"})
        EXPECT_TRUE(RaisesOfKind(UIEventManager::kVocabulary, HubRaiseKind::Plain).contains(raise)) << raise;
}

TEST(HubVocabularyTest, QueriesAreAskedWithGetOrIs) {
    const auto game = QueryEvents(EventManager::kVocabulary);
    const auto ui = QueryEvents(UIEventManager::kVocabulary);
    EXPECT_EQ(game.size(), 10u);
    EXPECT_EQ(ui.size(), 4u);
    for (const auto& queries : {game, ui})
        for (std::string_view event : queries)
            EXPECT_TRUE(event.starts_with("OnGet") || event.starts_with("OnIs")) << event;
}

// Every raise that needs its serving component, with arguments that do not matter.
const std::map<std::string_view, std::function<void()>> kRequiredRaises = {
    {"GetCardPlayerSoById", [] { EventManager::GetCardPlayerSoById(1); }},
    {"GetAllSlotsOfTheActiveMap", [] { EventManager::GetAllSlotsOfTheActiveMap(); }},
    {"GetIsViewSwitching", [] { EventManager::GetIsViewSwitching(); }},
    {"GetActiveMap", [] { EventManager::GetActiveMap(); }},
    {"GetAllSlotsOfTheMapByPlayerId", [] { EventManager::GetAllSlotsOfTheMapByPlayerId(1); }},
    {"GetPlayerLevel", [] { EventManager::GetPlayerLevel(); }},
    {"GetInternetStatus", [] { EventManager::GetInternetStatus(); }},
    {"GetThrowTargetPosition", [] { EventManager::GetThrowTargetPosition(); }},
    {"GetIsQueueEmpty", [] { UIEventManager::GetIsQueueEmpty(QueueType::Main); }},
    {"GetInventoryState", [] { UIEventManager::GetInventoryState(); }},
    {"CloseCardPackOpenPanel", [] { UIEventManager::CloseCardPackOpenPanel(); }},
    {"SetOverviewSlotsUiToPlacingPlayer", [] { UIEventManager::SetOverviewSlotsUiToPlacingPlayer(nullptr); }},
    {"AnimateMoney", [] { UIEventManager::AnimateMoney(true); }},
    {"PlayPackOpeningCardParticleAnimation",
     [] { UIEventManager::PlayPackOpeningCardParticleAnimation(PackOpeningParticleType::CardFront); }},
};

TEST(HubRequiredRaiseTest, ExactlyTheServedRaisesFailWithoutASubscriber) {
    std::set<std::string_view> required = RaisesOfKind(EventManager::kVocabulary, HubRaiseKind::Required);
    required.merge(RaisesOfKind(UIEventManager::kVocabulary, HubRaiseKind::Required));
    std::set<std::string_view> tried;
    for (const auto& [name, raise] : kRequiredRaises) {
        tried.insert(name);
        EXPECT_THROW(raise(), engine::MissingSubscriberError) << name;
    }
    EXPECT_EQ(required, tried);
}

TEST(HubRequiredRaiseTest, TheFourLenientQueriesAnswerNoneOrFalseWithoutAProvider) {
    EXPECT_EQ(EventManager::GetActiveSlot(), nullptr);
    EXPECT_EQ(EventManager::GetMapReferenceManager(), nullptr);
    EXPECT_FALSE(UIEventManager::IsDunkButtonReadyToClick());
    EXPECT_FALSE(UIEventManager::IsFreeStyleButtonReadyToClick());
}

struct ViewSwitch {
    std::string_view name;
    std::function<void()> raise;
    std::function<void(const void* owner, std::function<void()> heard)> listen;
    std::function<void(const void* owner)> stopListening;
    MainState after;
};

template <auto& Event>
ViewSwitch Switch(std::string_view name, std::function<void()> raise, MainState after) {
    return {name, std::move(raise),
            [](const void* owner, std::function<void()> heard) {
                Event.Subscribe(owner, [heard](auto&&...) { heard(); });
            },
            [](const void* owner) { Event.Unsubscribe(owner); }, after};
}

const ViewSwitch kViewSwitches[] = {
    Switch<EventManager::OnSwitchToOverview>("SwitchToOverview", [] { EventManager::SwitchToOverview(); },
                                             MainState::Overview),
    Switch<EventManager::OnSwitchFastToOverview>("SwitchFastToOverview",
                                                 [] { EventManager::SwitchFastToOverview(); }, MainState::Overview),
    Switch<EventManager::OnSwitchToOverviewForPlacigPlayerInSlot>(
        "SwitchToOverviewForPlacigPlayerInSlot", [] { EventManager::SwitchToOverviewForPlacigPlayerInSlot(nullptr); },
        MainState::Overview),
    Switch<EventManager::OnSwitchToGameView>("SwitchToGameView", [] { EventManager::SwitchToGameView(); },
                                             MainState::Game),
    Switch<EventManager::OnSwitchToGameViewWithSlot>("SwitchToGameViewWithSlot",
                                                     [] { EventManager::SwitchToGameViewWithSlot(2); }, MainState::Game),
};

MainState Other(MainState state) { return state == MainState::Game ? MainState::Overview : MainState::Game; }

// A view switch is a plain request: the camera rig that serves it sets the main state when its move
// really starts, so the hub leaves the state alone, with a handler that moves nothing or with none.
TEST_F(HubRaiseTest, ViewSwitchesLeaveTheMainStateToTheCameraRig) {
    for (const ViewSwitch& view : kViewSwitches) {
        const MainState before = Other(view.after);
        CurrentMainState() = before;
        int heard = 0;
        view.listen(&heard, [&] { ++heard; });
        view.raise();
        view.stopListening(&heard);
        EXPECT_EQ(heard, 1) << view.name;
        EXPECT_EQ(CurrentMainState(), before) << view.name;

        view.raise();
        EXPECT_EQ(CurrentMainState(), before) << view.name << " with no handler";
    }
}

TEST_F(HubRaiseTest, ActiveMapChangedHidesTheUpgradeBadgesFirst) {
    std::vector<std::string> calls;
    ScopedHandler hide(UIEventManager::OnHideAllUpgradeNotifications, [&] { calls.push_back("hide badges"); });

    EventManager::ActiveMapChanged(nullptr);
    EXPECT_EQ(calls, std::vector<std::string>{"hide badges"}) << "with no handler of its own";

    calls.clear();
    {
        ScopedHandler changed(EventManager::OnActiveMapChanged, [&](Map_SO*) { calls.push_back("map changed"); });
        EventManager::ActiveMapChanged(nullptr);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"hide badges", "map changed"}));
}

TEST_F(HubRaiseTest, ShowTopMenuPicksTheThemeForARarity) {
    const std::map<Rarity, TopInfoMenuTheme> expected = {
        {Rarity::COMMON, TopInfoMenuTheme::WhiteFontNoBG},
        {Rarity::RARE, TopInfoMenuTheme::WhiteFontNoBG},
        {Rarity::EPIC, TopInfoMenuTheme::WhiteFontNoBG},
        {Rarity::LEGENDARY, TopInfoMenuTheme::BlackFontNoBG},
    };
    std::vector<TopInfoMenuTheme> shown;
    ScopedHandler handler(UIEventManager::OnShowTopMenu, [&](TopInfoMenuTheme theme) { shown.push_back(theme); });
    for (const auto& [rarity, theme] : expected) {
        shown.clear();
        UIEventManager::ShowTopMenu(rarity);
        EXPECT_EQ(shown, std::vector{theme}) << static_cast<int>(rarity);
    }
    shown.clear();
    UIEventManager::ShowTopMenu(TopInfoMenuTheme::DontShow);
    EXPECT_EQ(shown, std::vector{TopInfoMenuTheme::DontShow});
}

TEST_F(HubRaiseTest, ScrollingBackgroundOfARarityTakesThatRaritysColour) {
    UIEventManager::ShowScrollingBackground(Rarity::EPIC, ScrollingBackgroundType::Player); // nobody listens: no look-up
    std::vector<engine::Color> colours;
    ScopedHandler handler(UIEventManager::OnShowScrollingBackground,
                          [&](engine::Color colour, ScrollingBackgroundType) { colours.push_back(colour); });
    UIEventManager::ShowScrollingBackground(Rarity::EPIC, ScrollingBackgroundType::Milestone);
    ASSERT_EQ(colours.size(), 1u);
    const engine::Color epic =
        GameContstansHolder_SO::Instance().RarityPlayerUiElementsDict()[Rarity::EPIC].scrollingBackGroundColor;
    EXPECT_EQ(colours[0].r, epic.r);
    EXPECT_EQ(colours[0].g, epic.g);
    EXPECT_EQ(colours[0].b, epic.b);
}

TEST_F(HubRaiseTest, OfferPanelsOpenOnlyInTheCourtView) {
    struct Offer {
        std::string_view name;
        engine::Event<void()>& event;
        void (*raise)();
    };
    const Offer offers[] = {
        {"OpenTimeLimitedPlayerOfferPanel", UIEventManager::OnOpenTimeLimitedPlayerOfferPanel,
         &UIEventManager::OpenTimeLimitedPlayerOfferPanel},
        {"OpenPlayerRequirementGoldOfferPanel", UIEventManager::OnOpenPlayerRequirementGoldOfferPanel,
         &UIEventManager::OpenPlayerRequirementGoldOfferPanel},
        {"OpenNoAdsOfferPanel", UIEventManager::OnOpenNoAdsOfferPanel, &UIEventManager::OpenNoAdsOfferPanel},
    };
    for (const Offer& offer : offers) {
        int opened = 0;
        ScopedHandler handler(offer.event, [&] { ++opened; });

        CurrentMainState() = MainState::Overview;
        offer.raise();
        EXPECT_EQ(opened, 0) << offer.name;
        EXPECT_EQ(CurrentMainState(), MainState::Overview) << offer.name;

        CurrentMainState() = MainState::Game;
        offer.raise();
        EXPECT_EQ(opened, 1) << offer.name;
    }
}

} // namespace

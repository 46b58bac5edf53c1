/*
 * Gives the game one front door for analytics and passes each report on to a list of controllers.
 * Init builds the controllers, starts the listeners, subscribes to game events and publishes the
 * instance; before that the list is empty and reports go nowhere. Most methods gather their values
 * and hand a small lambda to Forward, which calls it on each controller in turn. One-off reports
 * are guarded by keys in the preference store through FirstTime and Mark. Purchases and ad
 * impressions leave this path: the first go to the attribution controller alone, the second
 * straight to the product recorder.
 */
#include "services/AnalyticsManager.h"

#include "core/bootstrap/PlatformServices.h"
#include "core/bootstrap/ReferenceManager.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/AnalyticsListenerVariables_SO.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/Fame_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/RemoteConfigValuesHolder_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/save/SaveManager.h"
#include "core/text/VDebug.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/core/CallTrace.h"
#include "engine/services/AnalyticsRecorders.h"
#include "engine/services/Settings.h"
#include "engine/store/PreferenceStore.h"
#include "services/analytics/AnalyticsNames.h"
#include "services/analytics/AnalyticsTotalCashListener.h"
#include "services/analytics/AttributionAnalyticsController.h"
#include "services/analytics/AttributionEventTokens_SO.h"
#include "services/analytics/GameStatsAnalyticsController.h"
#include "services/analytics/ProductAnalyticsController.h"

#include <cmath>
#include <limits>

using analytics_names::EventName;

namespace {

// Null until Init has run, so callers have to check what Instance returns. It does not own the
// manager.
AnalyticsManager* instance = nullptr;

// Guard keys and screen names are short; a longer one is cut, which only costs its uniqueness.
using GuardKey = engine::FixedText<192>;

constexpr std::string_view kUnreportedViews[] = {"Info Panel", "Upper Navigation Panel", "Player Lower Navigation Panel",
                                                 "Tutorial Popup"};

// A fixed set of ASCII characters, independent of the locale and well defined for negative char
// values, which std::isspace is not.
bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The screens never reported. Our scene objects spell their names without spaces
// ("UpperNavigationPanel"), so the names compare with white space left out.
bool IsUnreportedView(std::string_view viewName) {
    // Walks both names with an index each and steps over white space on either side. For
    // "UpperNavigationPanel" against "Upper Navigation Panel", j skips the space after "Upper"
    // while i stays, and both then stand on 'N'. Case has to match.
    for (std::string_view unreported : kUnreportedViews) {
        std::size_t i = 0, j = 0;
        for (;;) {
            while (i < viewName.size() && IsWhiteSpace(viewName[i])) ++i;
            while (j < unreported.size() && IsWhiteSpace(unreported[j])) ++j;
            if (i == viewName.size() || j == unreported.size() || viewName[i] != unreported[j]) break;
            ++i;
            ++j;
        }
        // Both names must be used up. "Info" ends while "Info Panel" still has letters left, so a
        // mere prefix does not count as a match.
        if (i == viewName.size() && j == unreported.size()) return true;
    }
    return false;
}

// Round half to even, whatever the floating-point rounding mode.
int RoundHalfToEven(float value) {
    // floor keeps the rest between 0 and 1 for negative values too. 2.5 gives 2 with rest 0.5, and
    // since 2 is even it stays 2; 3.5 goes to 4; -2.5 has the floor -3, which is odd, and goes up
    // to -2.
    const float whole = std::floor(value);
    const float rest = value - whole;
    float rounded = whole;
    if (rest > 0.5f || (rest == 0.5f && std::fmod(whole, 2.0f) != 0.0f)) rounded = whole + 1.0f;
    // The comparisons are negated so that NaN, which fails each comparison, also returns here and
    // does not reach the cast. Converting a float outside the int range would be undefined
    // behaviour.
    if (!(rounded > static_cast<float>(std::numeric_limits<int>::min()))) return std::numeric_limits<int>::min();
    if (!(rounded < static_cast<float>(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
    return static_cast<int>(rounded);
}

EventName NameAndRarity(const Card_Booster_SO& booster) {
    return EventName(booster.BoosterName(), "_", analytics_names::RarityName(booster.GetRarity()));
}

// Null when no platform services are installed; FirstTime and Mark both allow for that.
engine::PreferenceStore* Store() {
    const PlatformServices* services = PlatformServices::Installed();
    return services ? services->store : nullptr;
}

} // namespace

AnalyticsManager::AnalyticsManager() = default;

AnalyticsManager::~AnalyticsManager() {
    // An idle second manager must not clear the pointer to the one that is running.
    if (instance == this) instance = nullptr;
}

AnalyticsManager* AnalyticsManager::Instance() { return instance; }

void AnalyticsManager::Init(ReferenceManager& referenceManager) {
    engine::CallTrace::Mark("AnalyticsManager::Init");
    if (instance && instance != this) {
        // It shares its object with the other managers, so it stays, idle, rather than take them down.
        VDebug::LogWarning("AnalyticsManager - another front door is already running; this one stays idle", true);
        // Leaves before controllers and subscriptions are made, so reports sent to the idle
        // manager reach nobody and events are not reported twice.
        return;
    }
    instance = this;
    globalVariables_ = &referenceManager.GlobalVariables();
    const PlatformServices* platform = PlatformServices::Installed();
    // May be null. The controllers are then built with null recorders, and
    // LogAdsDataToProductAnalytics sends nothing.
    services_ = platform ? platform->analytics : nullptr;
    adPlatformName_ = platform && platform->settings ? platform->settings->GetString("adsMediationName", "simulated")
                                                     : "simulated";

    analyticsControllers_.push_back(std::make_unique<GameStatsAnalyticsController>(services_ ? &services_->game : nullptr));
    analyticsControllers_.push_back(std::make_unique<ProductAnalyticsController>(services_ ? &services_->product : nullptr));
    auto attribution = std::make_unique<AttributionAnalyticsController>(services_ ? &services_->attribution : nullptr,
                                                                         AttributionEventTokens_SO::Instance());
    // Taken before the move below empties the unique_ptr. The list owns the controller, and the
    // pointer stays good when the list grows, because only the unique_ptr moves and not the
    // object.
    attribution_ = attribution.get();
    analyticsControllers_.push_back(std::move(attribution));
    // Controllers are initialised before the listeners and subscriptions, so that a report set off
    // by either finds them ready.
    for (auto& controller : analyticsControllers_) controller->Init(*globalVariables_);

    analyticsListeners_.push_back(
        std::make_unique<AnalyticsTotalCashListener>(AnalyticsListenerVariables_SO::Instance().TotalCashAnalytics()));
    for (auto& listener : analyticsListeners_) listener->Init();

    subscriptions_.Add(EventManager::OnLevelIncreased, this, &AnalyticsManager::OnLevelIncreased);
    subscriptions_.Add(EventManager::OnUseGlobalBooster, this, &AnalyticsManager::OnUseGlobalBooster);
    subscriptions_.Add(EventManager::OnUseMapBooster, this, &AnalyticsManager::OnUseMapBooster);
    subscriptions_.Add(EventManager::OnUsePlayerBooster, this, &AnalyticsManager::OnUsePlayerBooster);
    subscriptions_.Add(EventManager::OnIncreaseBoosterCardAmountByLoot, this, &AnalyticsManager::OnIncreaseBoosterCardAmountByLoot);
    subscriptions_.Add(EventManager::OnMapUnlocked, this, &AnalyticsManager::OnMapUnlocked);
    subscriptions_.Add(EventManager::OnSlotUnlocked, this, &AnalyticsManager::OnSlotUnlocked);
    subscriptions_.Add(UIEventManager::OnPlayerStarUp, this, &AnalyticsManager::OnPlayerStarUp);
    installed_.emplace(this);

    std::string group;
    if (const RemoteConfigValuesHolder_SO* remote = globalVariables_->RemoteConfigValuesHolder())
        group = remote->StringValueWithRemoteConfigName("ABTestGroup");
    // Has to come after the controllers are built, since it goes out through Forward like other
    // reports. It is sent even when there is no remote config holder to supply a group.
    SetUserPropertyAB(group);
}

void AnalyticsManager::Tick(float deltaTime) {
    engine::CallTrace::Mark("AnalyticsManager::Tick");
    for (auto& listener : analyticsListeners_) listener->Tick(deltaTime);
}

// Stops the listeners and the event reports. The controllers and the instance stay, so direct Log
// calls are still forwarded.
void AnalyticsManager::OnDisable() {
    for (auto& listener : analyticsListeners_) listener->OnDisable();
    subscriptions_.Clear();
}

// Calls the report on the controllers in the order Init added them. They run before this returns,
// so the lambdas can capture locals and parameters by reference; a report must not be stored for
// later.
template <typename Report>
void AnalyticsManager::Forward(Report report) {
    for (auto& controller : analyticsControllers_) report(*controller);
}

// Whole seconds, with the fraction cut off: 59.9 gives 59. It is 0 before Init.
float AnalyticsManager::SecondsSinceFirstSessionStart() const {
    return globalVariables_ ? std::trunc(globalVariables_->TimeSinceFirstSessionStart) : 0.0f;
}

// Rounds to the nearest minute, with ties going to the even one: 90 seconds are 1.5 and give 2,
// while 150 seconds are 2.5 and also give 2.
int AnalyticsManager::MinutesSinceFirstSessionStart() const {
    return globalVariables_ ? RoundHalfToEven(globalVariables_->TimeSinceFirstSessionStart / 60.0f) : 0;
}

// Tests only whether the key exists, not its value. Without a store the answer is true each time,
// so a report may repeat but is not lost. In debug mode a caller can have the guard lifted, which
// lets the same step be reported again.
bool AnalyticsManager::FirstTime(std::string_view key, bool debugModeLifts) const {
    engine::PreferenceStore* store = Store();
    if (!store || !store->HasKey(key)) return true;
    return debugModeLifts && VDebug::IsDebugModeEnable();
}

// Kept apart from FirstTime, so each caller decides whether to mark before or after it reports.
void AnalyticsManager::Mark(std::string_view key) const {
    if (engine::PreferenceStore* store = Store()) store->SetInt(key, 1);
}

void AnalyticsManager::LogFirstLaunch() {
    engine::CallTrace::Mark("AnalyticsManager::LogFirstLaunch");
    Forward([](AnalyticsController_Base& c) { c.LogFirstLaunch(); });
}

void AnalyticsManager::LogTutorialStart() {
    constexpr std::string_view kKey = "tutorial_start";
    // This guard also holds in debug mode, unlike the ones for tutorial steps.
    if (!FirstTime(kKey, /*debugModeLifts=*/false)) return;
    Forward([](AnalyticsController_Base& c) { c.LogTutorialStart(); });
    Mark(kKey);
}

void AnalyticsManager::LogTutorialEnd() {
    // Guarded by the tutorial flag of the save and not by a preference key. Setting that flag
    // below is therefore a change to the game's state: the tutorial counts as complete from here
    // on.
    if (SaveManager::IsTutorialComplete()) return;
    Forward([](AnalyticsController_Base& c) { c.LogTutorialEnd(); });
    SaveManager::IsTutorialComplete(true);
}

void AnalyticsManager::LogTutorialStepsStart(std::string_view group, int stepIndex) {
    // The prefix differs from the "_c_" of the completion report, so the start and the end of the
    // same step are each reported once. The index keeps the steps of one group apart.
    const GuardKey key("_s_", group, stepIndex);
    if (!FirstTime(key, /*debugModeLifts=*/true)) return;
    // Read once before forwarding, so that the controllers all receive the same time.
    const float seconds = SecondsSinceFirstSessionStart();
    Forward([&](AnalyticsController_Base& c) { c.LogTutorialStepsStart(group, stepIndex, seconds); });
    Mark(key);
}

void AnalyticsManager::LogTutorialStepsComplete(std::string_view group, int stepIndex) {
    const GuardKey key("_c_", group, stepIndex);
    if (!FirstTime(key, /*debugModeLifts=*/true)) return;
    const float seconds = SecondsSinceFirstSessionStart();
    Forward([&](AnalyticsController_Base& c) { c.LogTutorialStepsComplete(group, stepIndex, seconds); });
    Mark(key);
}

// Has no guard, unlike the two step reports above: a repeated call is forwarded again.
void AnalyticsManager::LogTutorialCompleteStep(int step) {
    Forward([&](AnalyticsController_Base& c) { c.LogTutorialCompleteStep(step); });
}

void AnalyticsManager::LogObjectiveFinished(std::string_view name) {
    const GuardKey key("_obj_anlytc_", name);
    if (!FirstTime(key, /*debugModeLifts=*/true)) return;
    // Marked before forwarding, so a second call made while the report is going out is already
    // stopped.
    Mark(key);
    const auto minutes = static_cast<float>(MinutesSinceFirstSessionStart());
    Forward([&](AnalyticsController_Base& c) { c.LogObjectiveFinished(name, minutes); });
}

void AnalyticsManager::SetUserPropertyTutorialComplete() {
    Forward([](AnalyticsController_Base& c) { c.SetUserPropertyTutorial("Complete"); });
}

// AdsManager sends this with false when a rewarded ad is asked for and with true when it has been
// watched.
void AnalyticsManager::LogRewardedAdsClick(RewardedType rewardedAdType, bool isComplete) {
    Forward([&](AnalyticsController_Base& c) { c.LogRewardedAdsClick(rewardedAdType, isComplete); });
}

// Turns a store reward into a name and an amount. Cash and gold replace the amount passed in with
// their own: a cash reward with 240 minutes of income is sent as "CashPack" and 240, whatever the
// caller gave. The other kinds keep the caller's amount.
void AnalyticsManager::LogStoreItem(const StoreReward* storeReward, int amount) {
    std::string_view name = "NAA";
    if (storeReward) {
        switch (storeReward->kind) {
        case StoreReward::Kind::Pack:
            // A pack without a name key keeps "NAA", the name also used for a missing reward and
            // for Other.
            if (!storeReward->packNameKey.empty()) name = storeReward->packNameKey;
            break;
        case StoreReward::Kind::Cash:
            name = "CashPack";
            amount = storeReward->minutesOfIncome;
            break;
        case StoreReward::Kind::Gold:
            name = "GoldPack";
            amount = storeReward->goldAmount;
            break;
        case StoreReward::Kind::NoAds: name = "NoAds"; break;
        case StoreReward::Kind::TeamManager: name = "TheManager"; break;
        case StoreReward::Kind::Other: break;
        }
    }
    Forward([&](AnalyticsController_Base& c) { c.LogStoreItems(name, amount); });
}

void AnalyticsManager::LogClaimMission(int questId, int step) {
    const auto minutes = static_cast<float>(MinutesSinceFirstSessionStart());
    Forward([&](AnalyticsController_Base& c) { c.LogClaimMission(questId, step, minutes); });
}

void AnalyticsManager::LogPlayerStatUpgrade(const std::string& statName, int level) {
    Forward([&](AnalyticsController_Base& c) { c.LogPlayerStatUpgrade(statName, level); });
}

void AnalyticsManager::LogPlayerStarUpReady(int cardId, int nextStar) {
    Forward([&](AnalyticsController_Base& c) { c.LogPlayerStarUpReady(cardId, nextStar); });
}

void AnalyticsManager::LogPlayersInCourt(int count) {
    Forward([&](AnalyticsController_Base& c) { c.LogPlayersInCourt(count); });
}

void AnalyticsManager::LogCourtStatUpgrade(const std::string& courtName, const std::string& statName, int level) {
    Forward([&](AnalyticsController_Base& c) { c.LogCourtStatUpgrade(courtName, statName, level); });
}

void AnalyticsManager::LogMapRequirementMet(int mapIndex, const std::string& reqName) {
    // Built from the map index and the unchanged name. A different key format would no longer
    // match keys already stored, and requirements reported earlier would be sent again.
    const GuardKey key(mapIndex, reqName); // the name keeps its spaces here
    if (!FirstTime(key, /*debugModeLifts=*/true)) return;
    Mark(key);
    engine::CallTrace::Mark("AnalyticsManager::LogMapRequirementMet");
    // Only the reported name loses its spaces; the stored key is not affected.
    EventName name;
    analytics_names::AppendWithoutSpaces(name, reqName);
    // Taken once, so the controllers get the same minute.
    const auto minutes = static_cast<float>(MinutesSinceFirstSessionStart());
    Forward([&](AnalyticsController_Base& c) { c.LogMapRequirementMet(mapIndex, name, minutes); });
}

void AnalyticsManager::LogDunkRewards(std::string_view dunkReward) {
    Forward([&](AnalyticsController_Base& c) { c.LogDunkReward(dunkReward); });
}

void AnalyticsManager::LogXpCampaignButtonClick() {
    Forward([](AnalyticsController_Base& c) { c.LogXpCampaignButtonClick(); });
}

void AnalyticsManager::LogXpCampaignRewardedButton(bool isGold, int number, bool isComplete) {
    Forward([&](AnalyticsController_Base& c) { c.LogXpCampaignRewardedButton(isGold, number, isComplete); });
}

void AnalyticsManager::LogXpCampaignClaimButton(bool isGold) {
    Forward([&](AnalyticsController_Base& c) { c.LogXpCampaignClaimButton(isGold); });
}

void AnalyticsManager::LogXpCampaignNotificationToggle(bool on) {
    Forward([&](AnalyticsController_Base& c) { c.LogXpCampaignNotificationToggle(on); });
}

void AnalyticsManager::LogButtonClick(ButtonClickType buttonClickType) {
    Forward([&](AnalyticsController_Base& c) { c.LogButtonClick(buttonClickType); });
}

void AnalyticsManager::LogSeenBoosterWithAd(std::string_view boosterName) {
    Forward([&](AnalyticsController_Base& c) { c.LogSeenBoosterWithAd(boosterName); });
}

void AnalyticsManager::LogClickBoosterWithAd(std::string_view boosterName) {
    Forward([&](AnalyticsController_Base& c) { c.LogClickBoosterWithAd(boosterName); });
}

void AnalyticsManager::LogCompleteBoosterWithAd(std::string_view boosterName) {
    Forward([&](AnalyticsController_Base& c) { c.LogCompleteBoosterWithAd(boosterName); });
}

// Brings a screen name into one form before it is reported: upper case becomes lower case and a
// run of white space becomes one underscore. "Shop  Main Panel" is sent as "shop_main_panel".
void AnalyticsManager::LogView(std::string_view viewName) {
    if (IsUnreportedView(viewName)) return;
    GuardKey name;
    for (std::size_t i = 0; i < viewName.size();) {
        if (IsWhiteSpace(viewName[i])) {
            name.Append('_');
            while (i < viewName.size() && IsWhiteSpace(viewName[i])) ++i;
            // The whole run has been skipped, so the loop tests the index again before it reads
            // the next character.
            continue;
        }
        const char c = viewName[i++];
        // Changes only A to Z. Other characters, including the bytes of UTF-8 text, pass through
        // as they are.
        name.Append(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    Forward([&](AnalyticsController_Base& c) { c.LogView(name); });
}

void AnalyticsManager::LogControlSettings(bool isFirstOpen, std::string_view controlName) {
    Forward([&](AnalyticsController_Base& c) { c.LogControlSettings(isFirstOpen, controlName); });
}

void AnalyticsManager::LogQualitySettings(int qualityIndex) {
    Forward([&](AnalyticsController_Base& c) { c.LogQualitySettings(qualityIndex); });
}

void AnalyticsManager::LogLanguageSettings(std::string_view language) {
    Forward([&](AnalyticsController_Base& c) { c.LogLanguageSettings(language); });
}

void AnalyticsManager::LogOtherSettings(std::string_view buttonName) {
    Forward([&](AnalyticsController_Base& c) { c.LogOtherSettings(buttonName); });
}

void AnalyticsManager::SetUserPropertyTapperOrSwiper(std::string_view value) {
    Forward([&](AnalyticsController_Base& c) { c.SetUserPropertyTapperOrSwiper(value); });
}

void AnalyticsManager::SetCustomUserProperty(std::string_view value) {
    Forward([&](AnalyticsController_Base& c) { c.SetCustomUserProperty(value); });
}

void AnalyticsManager::LogFreeStyleGeneralStatus(std::string_view p) {
    Forward([&](AnalyticsController_Base& c) { c.LogFreeStyleGeneralStatus(p); });
}

void AnalyticsManager::LogFreeStyleGameplay(std::string_view p, int value) {
    Forward([&](AnalyticsController_Base& c) { c.LogFreeStyleGameplay(p, value); });
}

void AnalyticsManager::LogFreeStyleFinalStatus(std::string_view p) {
    Forward([&](AnalyticsController_Base& c) { c.LogFreeStyleFinalStatus(p); });
}

void AnalyticsManager::LogFreeStyleReward(std::string_view p) {
    Forward([&](AnalyticsController_Base& c) { c.LogFreeStyleReward(p); });
}

void AnalyticsManager::TrackPurchaseWithAttribution(double price, std::string_view currencyCode,
                                                    std::string_view transactionId, std::string_view attributionEventId) {
    // Goes to the attribution controller alone, so the other controllers do not hear of the
    // purchase through this call. Before Init the pointer is unset and nothing is sent.
    if (attribution_) attribution_->TrackPurchase(attributionEventId, price, currencyCode, transactionId);
}

void AnalyticsManager::LogLevelUpActualPlayTime(int seconds, int level) {
    Forward([&](AnalyticsController_Base& c) { c.LogLevelUpActualPlayTime(seconds, level); });
}

// AdsManager calls this when an ad appears, with the network name it kept from the load.
void AnalyticsManager::LogAdNetwork(std::string_view adNetworkName) {
    Forward([&](AnalyticsController_Base& c) { c.LogAdNetwork(adNetworkName); });
}

// The states come from AdsManager as short texts such as "rewarded_show" and "interstitial_fail".
void AnalyticsManager::LogAdState(std::string_view adState) {
    Forward([&](AnalyticsController_Base& c) { c.LogAdState(adState); });
}

void AnalyticsManager::SetUserPropertyAB(std::string_view value) {
    Forward([&](AnalyticsController_Base& c) { c.SetUserPropertyAB(value); });
}

// Writes to the product recorder directly and not through Forward, so the impression does not pass
// through the controllers.
void AnalyticsManager::LogAdsDataToProductAnalytics(AdsType adsType, const AdImpression& impression) {
    // An int can be cast to a value outside the two kinds. Such a value is turned away here,
    // because the format text below would call it "Rewarded".
    if (!services_ || (adsType != AdsType::Rewarded && adsType != AdsType::Interstitial)) return;
    using Parameter = engine::ProductAnalyticsRecorder::Parameter;
    // Built once and used for both events, so the two carry the same values.
    const Parameter parameters[] = {
        Parameter::OfText("ad_platform", adPlatformName_),
        Parameter::OfText("ad_source", impression.networkName),
        Parameter::OfText("ad_unit_name", impression.adUnitId),
        Parameter::OfText("ad_format", adsType == AdsType::Interstitial ? "Interstitial" : "Rewarded"),
        Parameter::OfDouble("value", impression.revenue),
        Parameter::OfText("currency", impression.currency),
    };
    services_->product.LogEvent("ad_impression", parameters);
    services_->product.LogEvent("ad_impression_Custom", parameters);
}

void AnalyticsManager::OnLevelIncreased(Fame_SO* fame) {
    if (fame) LogLevelUpActualPlayTime(MinutesSinceFirstSessionStart(), fame->actualLevel);
}

void AnalyticsManager::OnUseGlobalBooster(Card_Booster_SO* booster) {
    if (!booster) return;
    // Global boosters are reported by name alone, while map and player boosters add the rarity
    // through NameAndRarity.
    Forward([&](AnalyticsController_Base& c) { c.LogUseBooster("Global", booster->BoosterName()); });
}

// The map is not part of the report; only the booster's name and rarity are sent.
void AnalyticsManager::OnUseMapBooster(Card_Booster_SO* booster, Map_SO*) {
    if (!booster) return;
    // Built before forwarding, so the text is put together once and outlives the calls that refer
    // to it.
    const EventName name = NameAndRarity(*booster);
    Forward([&](AnalyticsController_Base& c) { c.LogUseBooster("Map", name); });
}

void AnalyticsManager::OnUsePlayerBooster(Card_Booster_SO* booster, Card_Player_SO*) {
    if (!booster) return;
    const EventName name = NameAndRarity(*booster);
    Forward([&](AnalyticsController_Base& c) { c.LogUseBooster("Player", name); });
}

// Reports a booster gained as loot under its category, which the calculator works out from the
// card. The name has the same form as in the map and player reports.
void AnalyticsManager::OnIncreaseBoosterCardAmountByLoot(Card_Booster_SO* booster) {
    if (!booster) return;
    const std::string_view category =
        analytics_names::BoosterCategoryName(CalculatorHelper_SO::Instance().GetBoosterCategory(*booster));
    const EventName name = NameAndRarity(*booster);
    Forward([&](AnalyticsController_Base& c) { c.LogOwnedBooster(category, name); });
}

// Unlocking a map is reported as a court unlock and then as the unlock of the map's first slot,
// followed by the player count, as OnSlotUnlocked does for a single slot.
void AnalyticsManager::OnMapUnlocked(int mapId) {
    const Map_SO* map = CalculatorHelper_SO::Instance().GetMap(mapId);
    if (!map) return;
    const auto minutes = static_cast<float>(MinutesSinceFirstSessionStart());
    // The report carries the map's own index and not the id that came with the event.
    const int courtIndex = map->Index();
    Forward([&](AnalyticsController_Base& c) { c.LogCourtUnlock(courtIndex, minutes); });
    // A map with no slots, or with a null first entry, ends with the court report; front() on an
    // empty list would be undefined.
    if (map->slots.empty() || !map->slots.front()) return;
    const int firstSlot = map->slots.front()->Id();
    Forward([&](AnalyticsController_Base& c) { c.LogSlotUnlockTime(firstSlot, minutes); });
    LogSlotUnlockUnlockedPlayerCount(firstSlot);
}

void AnalyticsManager::OnSlotUnlocked(Slot_SO* slot) {
    if (!slot) return;
    // Read once, so the controllers share one time for this unlock.
    const auto minutes = static_cast<float>(MinutesSinceFirstSessionStart());
    const int slotId = slot->Id();
    Forward([&](AnalyticsController_Base& c) { c.LogSlotUnlockTime(slotId, minutes); });
    LogSlotUnlockUnlockedPlayerCount(slotId);
}

void AnalyticsManager::OnPlayerStarUp(Card_Player_SO* player) {
    if (!player) return;
    const int id = player->Id();
    // The star level is read when the event arrives, so the report shows the value the card holds
    // at that moment.
    const int star = player->StarLevel().Value();
    Forward([&](AnalyticsController_Base& c) { c.LogPlayerStarUp(id, star); });
}

// Counts the unlocked cards anew on each call, so no running total has to be kept in step with the
// cards. Null entries in the list are skipped. With 5 unlocked cards among 12, slot 3 is reported
// with the count 5.
void AnalyticsManager::LogSlotUnlockUnlockedPlayerCount(int slotId) {
    int unlocked = 0;
    for (const Card_Player_SO* card : AllPlayerCards_SO::Instance().PlayerCards())
        if (card && card->GetLockStatus() == LockStatus::UNLOCKED) ++unlocked;
    Forward([&](AnalyticsController_Base& c) { c.LogSlotUnlockUnlockedPlayerCount(slotId, unlocked); });
}

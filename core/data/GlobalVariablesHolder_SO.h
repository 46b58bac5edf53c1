#pragma once

#include "core/data/Fame_SO.h"
#include "core/data/GameState_SO.h"
#include "core/data/PanelVisibilityVariables_SO.h"
#include "core/data/Stock_SO.h"
#include "core/data/RemoteConfigValuesHolder_SO.h"
#include "core/data/ValueCells.h"
#include "engine/core/Math.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/TimeSpan.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class DataReader;
}

// Types of subsystems built elsewhere; the global state only holds them.
class UnbiasedTimerObject;       // saved countdowns
class BoosterTimer;              // booster timers
class NotificationInfo_SO;       // notification text sets
struct TutorialData;             // the tutorial record
struct DoubleXpRewardedPanelData; // the double-XP campaign state

// Privacy-law region and the player's consent answer; saved as these numbers.
enum class EUState : int { Unknown = 0, EU = 1, NonEU = 2 };
enum class ConsentState : int { Unknown = 0, Approved = 1, NotApproved = 2 };

// An authored curve: keys (time, value) in rising time, read by linear interpolation and held at
// the ends. The swipe curve's values at 0 and 1 bound the accurate swipe band.
struct AuthoredCurve {
    std::vector<std::pair<float, float>> keys;
    float Evaluate(float time) const;
};

// The global run-time state shared by every subsystem; one instance for the whole run,
// loaded by its resource name "_Global Variables Holder" on first use. The authored asset gives
// boosterCooldownSkipPrice, swipeCurve, the link to the remote-configured values and the
// starting values of the level and XP cells.
//
// Not held yet (their types belong to subsystems not built): dunkVariables (DunkVariables_SO) and
// tutorialGroupCompletion (TutorialGroupCompletion_SO), so steps 5 and 8 of the reset do only their
// other parts. The stock container lists no stock until the store's daily packs are authored. The seven notification text
// sets are optional links: one that is absent or cannot be loaded is warned about and stays none,
// so the start goes on without that kind of notification.
class GlobalVariablesHolder_SO {
public:
    static constexpr const char* ResourceName = "_Global Variables Holder";
    // The cached instance, loaded on first use. When no resource root was set yet, the shipped data
    // folder is used.
    static GlobalVariablesHolder_SO& Instance();

    GlobalVariablesHolder_SO();
    ~GlobalVariablesHolder_SO();
    GlobalVariablesHolder_SO(const GlobalVariablesHolder_SO&) = delete;
    GlobalVariablesHolder_SO& operator=(const GlobalVariablesHolder_SO&) = delete;

    // Reads and validates the authored asset; the remote values are loaded from their link.
    void Load(const engine::DataReader& data);

    using UnbiasedTimerList_t = std::vector<std::shared_ptr<UnbiasedTimerObject>>;
    using BoosterTimerList_t = std::vector<std::shared_ptr<BoosterTimer>>;

    // --- fields ---
    IntVariable level{1};
    DoubleVariable XPGainedInCurrentLevel;
    DoubleVariable XPRequiredForNextLevel;
    DoubleVariable boosterCooldownSkipPrice;
    FloatVariable boosterMoneyMultiplier{1};
    FloatVariable doubleXpRewardedMultiplier{1};
    UnbiasedTimerList_t unbiasedTimerList;
    const NotificationInfo_SO* dailyNotifications = nullptr;
    const NotificationInfo_SO* weeklyNotifications = nullptr;
    const NotificationInfo_SO* packReadyNotifications = nullptr;
    const NotificationInfo_SO* offlineEarningsNotifications = nullptr;
    const NotificationInfo_SO* doubleXpNotifications = nullptr;
    const NotificationInfo_SO* specialPackOfferNotifications = nullptr;
    const NotificationInfo_SO* claimRewardNotifications = nullptr;
    BoolVariable isServiceDependenciesCheckFinished;
    BoolVariable isRemoteConfigInitializationFinished;
    BoolVariable isRemoteConfigInitSuccessfully;
    BoolVariable isHoldingFingerOnEmptyQueue;
    BoolVariable isNoAdsBought;
    BoolVariable isTeamManagerBought;
    BoolVariable isInAppInitialized;
    PanelVisibilityVariables_SO panelVisibilityVariables;
    StockContainer_SO stockContainer;
    IntVariable freeRewardedCount;
    FloatVariable soundFXVolumeVariable;
    FloatVariable musicFXVolumeVariable;
    IntVariable qualityVariable{1};
    BoolVariable subscriptionStatus;
    Fame_SO fame;
    ::GameState_SO gameState;
    BoolVariable isLinearTutorialFinished;
    BoolVariable isSwipeActive;
    BoosterTimerList_t activeBoosterTimers;
    BoosterTimerList_t boosterCooldownTimers;
    engine::DateTime lastPlayTime;
    engine::TimeSpan lastOnlineTimeDifference;
    int lastActiveMapIndex = 0;
    int dunkClickCounter = 0;
    int freeStyleClickCounter = 0;
    int rateUsScreenShownCounter = 0;
    unsigned int lastCardUpdatedCounter = 0;
    unsigned int adStartedCount = 0;
    bool noAdsOfferStarted = false;
    int lastOfferMapIndex = 0;
    int _lastRewardedFameLevel = 1;
    int DunkWithoutRewardedCounter = 0;
    float TimeSinceSessionStart = 0;
    float TimeSinceFirstSessionStart = 0;
    bool IsCourtUnlockCameraActive = false;
    bool IsQueueEmpty = true;
    std::shared_ptr<::TutorialData> TutorialData;
    std::shared_ptr<::DoubleXpRewardedPanelData> DoubleXpRewardedPanelData; // none after the reset
    ::EUState EUState = ::EUState::Unknown;
    ::ConsentState ConsentState = ::ConsentState::Unknown;
    int IsConsentRecordWritten = 0;
    float SwipeDistance = 0;
    engine::Vector3 SwipeVector;
    float SwipeLROffset = 0;
    float SwipeFBOffset = 0;
    AuthoredCurve swipeCurve;

    // --- properties (cells and links: the object; plain values: read and write) ---
    IntVariable& Level() { return level; }
    DoubleVariable& XpGainedInCurrentLevel() { return XPGainedInCurrentLevel; }
    DoubleVariable& XpRequiredForNextLevel() { return XPRequiredForNextLevel; }
    DoubleVariable& BoosterCooldownSkipPrice() { return boosterCooldownSkipPrice; }
    FloatVariable& BoosterMoneyMultiplier() { return boosterMoneyMultiplier; }
    FloatVariable& DoubleXpRewardedMultiplier() { return doubleXpRewardedMultiplier; }
    IntVariable& FreeRewardedCount() { return freeRewardedCount; }
    BoolVariable& SubscriptionStatus() { return subscriptionStatus; }
    UnbiasedTimerList_t& UnbiasedTimerList() { return unbiasedTimerList; }
    BoosterTimerList_t& ActiveBoosterTimers() { return activeBoosterTimers; }
    BoosterTimerList_t& BoosterCooldownTimers() { return boosterCooldownTimers; }
    engine::DateTime& LastPlayTime() { return lastPlayTime; }
    engine::TimeSpan& LastOnlineTimeDifference() { return lastOnlineTimeDifference; }
    int& LastActiveMapIndex() { return lastActiveMapIndex; }
    // The three start-up flags read as their values (callers set the cells).
    bool IsServiceDependenciesCheckFinished() const { return isServiceDependenciesCheckFinished.Value(); }
    bool IsRemoteConfigInitializationFinished() const { return isRemoteConfigInitializationFinished.Value(); }
    bool IsRemoteConfigInitSuccessfully() const { return isRemoteConfigInitSuccessfully.Value(); }
    BoolVariable& IsHoldingFingerOnEmptyQueue() { return isHoldingFingerOnEmptyQueue; }
    int& DunkClickCounter() { return dunkClickCounter; }
    int& FreeStyleClickCounter() { return freeStyleClickCounter; }
    int& RateUsScreenShownCounter() { return rateUsScreenShownCounter; }
    unsigned int& LastCardUpdatedCounter() { return lastCardUpdatedCounter; }
    const NotificationInfo_SO* DailyNotifications() const { return dailyNotifications; }
    const NotificationInfo_SO* WeeklyNotifications() const { return weeklyNotifications; }
    const NotificationInfo_SO* PackReadyNotifications() const { return packReadyNotifications; }
    const NotificationInfo_SO* OfflineEarningsNotifications() const { return offlineEarningsNotifications; }
    const NotificationInfo_SO* DoubleXpNotifications() const { return doubleXpNotifications; }
    const NotificationInfo_SO* SpecialPackOfferNotifications() const { return specialPackOfferNotifications; }
    const NotificationInfo_SO* ClaimRewardNotifications() const { return claimRewardNotifications; }
    // The remote-configured values (null only for a holder that was never loaded).
    RemoteConfigValuesHolder_SO* RemoteConfigValuesHolder() const { return remoteConfigValuesHolderSO.get(); }
    BoolVariable& IsNoAdsBought() { return isNoAdsBought; }
    BoolVariable& IsTeamManagerBought() { return isTeamManagerBought; }
    BoolVariable& IsInAppInitialized() { return isInAppInitialized; }
    PanelVisibilityVariables_SO& PanelVisibilityVariables() { return panelVisibilityVariables; }
    FloatVariable& SoundFxVolumeVariable() { return soundFXVolumeVariable; }
    FloatVariable& MusicFxVolumeVariable() { return musicFXVolumeVariable; }
    IntVariable& QualityVariable() { return qualityVariable; }
    int& LastRewardedFameLevel() { return _lastRewardedFameLevel; }
    BoolVariable& IsSwipeActive() { return isSwipeActive; }
    int& LastOfferMapIndex() { return lastOfferMapIndex; }
    unsigned int& AdStartedCount() { return adStartedCount; }
    bool& NoAdsOfferStarted() { return noAdsOfferStarted; }
    BoolVariable& IsLinearTutorialFinished() { return isLinearTutorialFinished; }
    ::GameState_SO& GameState_SO() { return gameState; }
    ::Fame_SO& Fame() { return fame; }

    // Kept by the ads layer: a rewarded video is loaded and no rewarded ad is on its way.
    bool isRewardedVideoReady = false;
    bool IsRewardedVideoReady() const { return isRewardedVideoReady; }
    // No notification opened the app ("" and -1).
    std::string LastIntentData() const { return {}; }
    int LastNotificationId() const { return -1; }

    // The start-up reset, in its nine steps.
    void SetToDefaultValues();

    // Tests and tools: replace the remote values (the link of the authored asset).
    void SetRemoteConfigValuesHolder(std::unique_ptr<RemoteConfigValuesHolder_SO> holder) { remoteConfigValuesHolderSO = std::move(holder); }

private:
    void LoadNotificationSets(const engine::DataReader& data);

    std::unique_ptr<RemoteConfigValuesHolder_SO> remoteConfigValuesHolderSO;
    std::vector<std::unique_ptr<NotificationInfo_SO>> notificationSets_; // what the seven links point at
};

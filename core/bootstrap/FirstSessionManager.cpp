#include "core/bootstrap/FirstSessionManager.h"

#include "core/analytics/GameAnalytics.h"
#include "core/bootstrap/PlatformServices.h"
#include "core/data/AllBoosterCards_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/EconomyQueries.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/save/SaveManager.h"
#include "core/text/VDebug.h"
#include "engine/core/CallTrace.h"
#include "engine/store/PreferenceStore.h"

#include <algorithm>

namespace {
engine::PreferenceStore& Store() { return *PlatformServices::Current().store; }

// Owned and unlocked at star 1, stamped with the next card counter value.
void Unlock(Card_Player_SO& card) {
    const auto& table = GameContstansHolder_SO::Instance().CardsNeededForNextStar();
    card.cardCount.SetValue(table[0][static_cast<std::size_t>(card.rarity)]);
    card.starLevel.SetValue(1);
    card.lockStatus = LockStatus::UNLOCKED;
    auto& globals = GlobalVariablesHolder_SO::Instance();
    globals.lastCardUpdatedCounter += 1;
    card.unlockTimeInt = globals.lastCardUpdatedCounter;
}

Card_Player_SO* PlayerById(int id) {
    const auto& cards = AllPlayerCards_SO::Instance().PlayerCards();
    auto it = std::find_if(cards.begin(), cards.end(), [id](const Card_Player_SO* c) { return c->id == id; });
    return it == cards.end() ? nullptr : *it;
}
} // namespace

void FirstSessionManager::InitAwake(ReferenceManager& refs) {
    engine::CallTrace::Mark("FirstSessionManager::InitAwake");
    referenceManager = &refs;
    subscriptions_.Add(EventManager::OnMapLoadCompleted, this, &FirstSessionManager::EventManager_OnMapLoadCompleted);
}

void FirstSessionManager::InitStartAfterServicesInit() {
    engine::CallTrace::Mark("FirstSessionManager::InitStartAfterServicesInit");
    isServicesInit = true;
    DealWithFirstSessionLog();
}

void FirstSessionManager::OnDisable() {
    subscriptions_.Clear();
}

void FirstSessionManager::EventManager_OnMapLoadCompleted(bool isFirstTime) {
    subscriptions_.Clear();
    const int sessionCount = SaveManager::SessionCount() + 1;
    SaveManager::SetSessionCount(sessionCount);
    EventManager::ShowAppOpenAd();
    if (sessionCount <= 2 && isFirstTime) {
        isFirstSceneLoaded = true;
        DealWithFirstSessionLog();
    }
    if (isFirstTime && !Store().HasKey(StartGrantDoneKey)) StartRoutine(GrantAtEndOfFrame());
}

void FirstSessionManager::DealWithFirstSessionLog() {
    if (!isFirstSceneLoaded || !isServicesInit || firstLaunchLogged) return;
    firstLaunchLogged = true;
    GameAnalytics::Current().LogFirstLaunch();
}

engine::Routine FirstSessionManager::GrantAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    GiveStartGrant();
}

void FirstSessionManager::GiveStartGrant() {
    // A player whose start card is already owned was granted before the flag existed.
    if (const Card_Player_SO* first = PlayerById(FirstPlayerId); !first || first->lockStatus != LockStatus::UNLOCKED) {
        OpenFirstPlayerAndAssingToSlot();
        OpenSecondPlayer();
    }
    SaveManager::SavePlayerData(false);
    Store().SetInt(StartGrantDoneKey, 1);
    SaveManager::SaveMapData(true);
}

void FirstSessionManager::OpenFirstPlayerAndAssingToSlot() {
    Card_Player_SO* player = PlayerById(FirstPlayerId);
    if (!player) {
        VDebug::LogError("start player " + std::to_string(FirstPlayerId) + " is not in the player catalogue", true);
        return;
    }
    Unlock(*player);
    // The grant follows the first court's load, so the court on screen is the one just loaded.
    const Map_SO* court = EconomyQueries::Current().GetActiveMap();
    if (!court || court->slots.empty() || !court->slots.front()) {
        VDebug::LogError("no court on screen has a slot for the start player; it stays unseated", true);
        return;
    }
    EventManager::AssignCharacterToSlot(court->slots.front()->id, FirstPlayerId, true, false, true);
}

void FirstSessionManager::OpenSecondPlayer() {
    const auto& cards = AllPlayerCards_SO::Instance().PlayerCards();
    if (cards.size() <= static_cast<std::size_t>(SecondPlayerPosition)) {
        VDebug::LogError("the player catalogue has no card at position " + std::to_string(SecondPlayerPosition), true);
        return;
    }
    Card_Player_SO& second = *cards[SecondPlayerPosition];
    Unlock(second);
    // Unseated, so no seat recomputes its stats: its income is its own from now on, not the locked card's.
    for (const StatType stat : {StatType::MONEY_PER_BASKET, StatType::SPEED, StatType::ACCURACY, StatType::CRITICAL})
        EventManager::CalculatePlayerStatValue(&second, stat);
}

void FirstSessionManager::GiveBoosters() {
    int count = 0;
    for (Card_Booster_SO* card : AllBoosterCards_SO::Instance().BoosterCards()) {
        if (card->rarity != Rarity::COMMON) continue;
        card->cardCount.SetValue(1);
        ++count;
    }
    EventManager::InitialBoostersAdded(count);
}

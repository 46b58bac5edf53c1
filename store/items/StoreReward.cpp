/*
 * Grants the rewards of bought store items and describes them for the analytics. Pack and currency
 * rewards change no balance here: they queue one pack opening per item bought, then save. The two
 * permanent purchases set a global flag, raise an event and save. The analytics methods only fill
 * a record with the fields their kind uses, so they can be called without granting anything.
 */
#include "store/items/StoreReward.h"

#include "core/data/GameContstansHolder_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/save/SaveManager.h"
#include "core/text/CurrencyStringConverter.h"
#include "core/text/VDebug.h"
#include "store/packs/Pack_Currency_SO.h"
#include "store/packs/Pack_SO_Base.h"

#include <string>

// Each request is granted and saved by the opening panel before its opening is queued; the saves
// here carry the rest of the purchase (the spent currency and stock) in the same flush.
void PackStoreReward::GiveReward(int amount) {
    // The check comes before the log line because that line already reads the pack's name; a
    // missing pack also skips the saves below.
    if (!pack) {
        VDebug::LogError("PackStoreReward has no pack: nothing is given");
        return;
    }
    VDebug::Log("GIVE " + std::to_string(amount) + pack->name + " PACK REWARD!!!!");
    for (int i = 0; i < amount; ++i) UIEventManager::OpenCardPackOpenPanel(pack, true);
    // Only the last of the four saves passes true, so a save added here belongs before it and
    // passes false.
    SaveManager::SavePlayerData(false);
    SaveManager::SaveBoosterData(false);
    SaveManager::SaveCurrencyData(false);
    SaveManager::SaveGlobalGameData(true);
}

GameAnalytics::StoreReward PackStoreReward::AnalyticsReward() const {
    GameAnalytics::StoreReward named;
    named.kind = GameAnalytics::StoreReward::Kind::Pack;
    if (pack) named.packNameKey = pack->packNameLocalizeKey;
    return named;
}

namespace {

// A currency pack opened once per item bought, so that buying five gives five.
void OpenCurrencyPack(Pack_Currency_SO* pack, int amount) {
    if (!pack) {
        VDebug::LogError("Currency store reward has no currency pack: nothing is given");
        return;
    }
    // An amount of 0 or less queues no opening, but the save below still runs.
    for (int i = 0; i < amount; ++i) UIEventManager::OpenCardPackOpenPanel(pack, false);
    SaveManager::SaveCurrencyData(true);
}

} // namespace

int CashStoreReward::MinutesToGiveForCash() const { return currencySO ? currencySO->MinutesToGiveForCash() : 0; }

std::string CashStoreReward::RewardToGiveString() const {
    const double amount = currencySO ? currencySO->AmountToGive() : 0;
    return std::string(GameContstansHolder_SO::CashIconString) + CurrencyStringConverter::ConvertCurrencyToString(amount);
}

void CashStoreReward::GiveReward(int amount) { OpenCurrencyPack(currencySO, amount); }

GameAnalytics::StoreReward CashStoreReward::AnalyticsReward() const {
    GameAnalytics::StoreReward named;
    named.kind = GameAnalytics::StoreReward::Kind::Cash;
    named.minutesOfIncome = MinutesToGiveForCash();
    return named;
}

// The cast drops any fraction, so 99.9 becomes 99. The shown text and the analytics both go
// through this method and therefore agree; without a currency pack both get 0.
int GoldStoreReward::AmountToGive() const { return currencySO ? static_cast<int>(currencySO->AmountToGive()) : 0; }

std::string GoldStoreReward::RewardToGiveString() const {
    return std::string(GameContstansHolder_SO::GoldIconString) + std::to_string(AmountToGive());
}

void GoldStoreReward::GiveReward(int amount) { OpenCurrencyPack(currencySO, amount); }

GameAnalytics::StoreReward GoldStoreReward::AnalyticsReward() const {
    GameAnalytics::StoreReward named;
    named.kind = GameAnalytics::StoreReward::Kind::Gold;
    named.goldAmount = AmountToGive();
    return named;
}

// The amount is ignored because the flag is either set or not. It is set before the event, so a
// listener that reads it already sees true, and before the save, so that the save includes it.
void NoAdsStoreReward::GiveReward(int) {
    GlobalVariablesHolder_SO::Instance().IsNoAdsBought().SetValue(true);
    EventManager::NoAdsBought(true);
    SaveManager::SaveGlobalGameData(true);
}

GameAnalytics::StoreReward NoAdsStoreReward::AnalyticsReward() const {
    GameAnalytics::StoreReward named;
    named.kind = GameAnalytics::StoreReward::Kind::NoAds;
    return named;
}

// Keeps the same order as the no-ads reward: flag, event, save.
void TeamManagerStoreReward::GiveReward(int) {
    GlobalVariablesHolder_SO::Instance().IsTeamManagerBought().SetValue(true);
    EventManager::TeamManagerBought(true);
    SaveManager::SaveGlobalGameData(true);
}

GameAnalytics::StoreReward TeamManagerStoreReward::AnalyticsReward() const {
    GameAnalytics::StoreReward named;
    named.kind = GameAnalytics::StoreReward::Kind::TeamManager;
    return named;
}

#include "store/PackOpener.h"

#include "core/data/Card_Booster_SO.h"
#include "core/data/Card_CashCurrency_SO.h"
#include "core/data/Card_GoldCurrency_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/text/VDebug.h"
#include "engine/core/CallTrace.h"
#include "store/packs/Pack_Random_GuaranteedInX_SO.h"

#include <algorithm>
#include <stdexcept>

void PackOpener::Init() {
    engine::CallTrace::Mark("PackOpener::Init");
    subscriptions_.Clear();
    subscriptions_.Add(EventManager::OnOpenPack, this, &PackOpener::OpenPack);
    subscriptions_.Add(EventManager::OnOpenPackForAdAfterOpeningPack, this, &PackOpener::GiveLootForAdAfterPackOpened);
}

void PackOpener::OnDisable() { subscriptions_.Clear(); }

void PackOpener::OpenPack(Pack_SO_Base* pack) {
    if (!pack) {
        VDebug::LogError("OpenPack was asked for no pack", true);
        return;
    }
    const std::vector<Card_Base_SO*> loot = pack->GetLoot();
    DealWithLoot(loot);
    if (auto* guaranteed = dynamic_cast<Pack_Random_GuaranteedInX_SO*>(pack)) {
        VDebug::Log(std::string("IsGuaranteedRightNow : ") + (guaranteed->IsGuaranteeNow() ? "True" : "False"));
        for (const Card_Base_SO* card : loot) VDebug::Log(datatables::kRarityNames[static_cast<std::size_t>(card->rarity)]);
        guaranteed->UpdateCounter();
    }
    PackOpenCompleted(loot);
}

void PackOpener::DealWithLoot(const std::vector<Card_Base_SO*>& loot) {
    for (Card_Base_SO* card : loot) {
        if (!card) continue;
        ++card->newCardCountAtLastOpen;
        if (auto* cash = dynamic_cast<Card_CashCurrency_SO*>(card)) CurrencyManager_SO::Instance().AddCash(cash->CashAmount());
        else if (auto* gold = dynamic_cast<Card_GoldCurrency_SO*>(card)) CurrencyManager_SO::Instance().AddGold(gold->CashAmount());
        else if (auto* booster = dynamic_cast<Card_Booster_SO*>(card)) EventManager::IncreaseBoosterCardAmountByLoot(booster);
        else if (auto* player = dynamic_cast<Card_Player_SO*>(card)) EventManager::IncreasePlayerCardAmountByLoot(player);
        else VDebug::LogError("A loot card of no known kind was not granted: " + card->card_Name, true);
    }
}

void PackOpener::PackOpenCompleted(const std::vector<Card_Base_SO*>& loot) {
    std::vector<Card_Base_SO*> distinct = StripDuplicateCardsBeforeSending(loot);
    std::string line = "Pack Opened , Loot ";
    for (const Card_Base_SO* card : distinct) line += card->card_Name + " - " + std::to_string(card->newCardCount) + " / ";
    VDebug::Log(line);
    EventManager::PackOpeningLootDecided(std::move(distinct));
}

std::vector<Card_Base_SO*> PackOpener::StripDuplicateCardsBeforeSending(const std::vector<Card_Base_SO*>& loot) {
    std::vector<Card_Base_SO*> distinct;
    for (Card_Base_SO* card : loot)
        if (card && std::find(distinct.begin(), distinct.end(), card) == distinct.end()) distinct.push_back(card);
    return distinct;
}

void PackOpener::GiveLootForAdAfterPackOpened(Pack_SO_Base* pack) {
    if (!pack) return;
    try {
        (void)pack->GetLootForAdAfterPackOpening();
    } catch (const std::logic_error& error) {
        VDebug::LogError(error.what(), true);
    }
}

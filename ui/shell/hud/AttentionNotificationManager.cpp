/*
 * Compares the player's gold with the premium pack prices and turns the answer into show and hide
 * requests for the store button's badge. Init starts the listed badges before it subscribes to the
 * gold events, and earning or spending gold then reruns the check. _isPremiumNotificationShown
 * carries the state between checks, so gold that moves without changing the answer sends nothing.
 */
#include "ui/shell/hud/AttentionNotificationManager.h"

#include "core/data/CurrencyManager_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "engine/core/CallTrace.h"
#include "ui/shell/hud/AttentionNotification.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
double Gold() { return CurrencyManager_SO::Instance().TotalGoldAmount(); }
} // namespace

void AttentionNotificationManager::Init() {
    engine::CallTrace::Mark("AttentionNotificationManager::Init");
    for (AttentionNotification* badge : attentionNotifications)
        if (badge) badge->Init();
    subscriptions_.Clear();
    subscriptions_.Add(EventManager::OnGoldEarned, this, &AttentionNotificationManager::OnGoldChanged);
    subscriptions_.Add(EventManager::OnGoldSpend, this, &AttentionNotificationManager::OnGoldChanged);
}

void AttentionNotificationManager::OnGoldChanged(double) { CheckPremiumPackNotification(false); }

AttentionNotificationType AttentionNotificationManager::CheckIsPremiumPackAvailable() const {
    const double gold = Gold();
    // The prices are not compared with each other, so the order of this table decides the result.
    // With packs at 800, 400, 200 and 100 and 500 gold, the first row fails and the second returns
    // EpicPack.
    const std::array<std::pair<const IPremiumPackPrice*, AttentionNotificationType>, 4> dearestFirst{{
        {legendaryPack, AttentionNotificationType::LegendaryPack},
        {epicPack, AttentionNotificationType::EpicPack},
        {rarePack, AttentionNotificationType::RarePack},
        {commonPack, AttentionNotificationType::CommonPack},
    }};
    for (const auto& [pack, type] : dearestFirst)
        if (pack && gold >= pack->GoldPrice()) return type;
    return AttentionNotificationType::NA;
}

void AttentionNotificationManager::CheckPremiumPackNotification(bool isStoreButtonController) {
    if (isStoreButtonController) _isPremiumNotificationShown = false;
    const bool affordable = CheckIsPremiumPackAvailable() != AttentionNotificationType::NA;
    if (affordable && !_isPremiumNotificationShown) {
        UIEventManager::ShowAttentionNotification(AttentionNotificationType::StoreButton, 1, false);
        _isPremiumNotificationShown = true;
    } else if (!affordable && _isPremiumNotificationShown) {
        // Takes back the one that the show request added, so a StoreButton count of 3 raised
        // partly by others falls to 2.
        UIEventManager::HideAttentionNotification(AttentionNotificationType::StoreButton, 1, false);
        _isPremiumNotificationShown = false;
    }
}

std::array<int, 4> AttentionNotificationManager::GetAvailablePremiumPackAmounts() const {
    const double gold = Gold();
    std::array<int, 4> amounts{};
    const std::array<const IPremiumPackPrice*, 4> packs{commonPack, rarePack, epicPack, legendaryPack};
    // Each pack is measured against the whole gold: 250 gold with prices 100 and 200 gives 2 and
    // 1, not a shared basket. A missing or free pack stays at 0, which also avoids a division by
    // zero, and the clamp keeps the cast within int.
    for (std::size_t i = 0; i < packs.size(); ++i)
        if (packs[i] && packs[i]->GoldPrice() > 0)
            amounts[i] = static_cast<int>(std::clamp(std::floor(gold / packs[i]->GoldPrice()), 0.0, double(INT_MAX)));
    return amounts;
}

/*
 * Calls Upgraded at each map upgrade event, without checking which court or part it names.
 */
#include "ui/cards/courts/CourtEarningsEffectController.h"

#include "core/data/Map_SO.h"
#include "core/events/EventManager.h"

void CourtEarningsEffectController::SubscribeUpgrades(engine::Subscriptions& subscriptions) {
    subscriptions.Add(EventManager::OnUpgradeMap, this, [this](Map_SO*, MapUpgradeType) { Upgraded(); });
}

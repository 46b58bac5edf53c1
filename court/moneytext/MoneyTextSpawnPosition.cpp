/*
 * Sends its own game object through EventManager as the money-text point.
 */
#include "court/moneytext/MoneyTextSpawnPosition.h"

#include "core/events/EventManager.h"

void MoneyTextSpawnPosition::Init() { SendSelf(); }

void MoneyTextSpawnPosition::SendSelf() { EventManager::SendMapMoneyTextSpawnPositionOnSceneLoaded(&gameObject()); }

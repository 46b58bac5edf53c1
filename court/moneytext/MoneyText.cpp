/*
 * Formats a basket's amount, puts it on the object's WorldText and starts a one second timer that
 * despawns the object. Without installed pools the timer ends and leaves the object alone.
 */
#include "court/moneytext/MoneyText.h"

#include "core/text/CurrencyStringConverter.h"
#include "court/scene/ObjectPools.h"
#include "engine/core/GameObject.h"
#include "engine/core/WorldText.h"

void MoneyText::Init(double amount) {
    text = CurrencyStringConverter::ConvertCurrencyToString(amount);
    if (auto* shown = gameObject().GetComponent<engine::WorldText>()) shown->text = text;
    DestroyThis();
}

void MoneyText::DestroyThis() { StartRoutine(ReturnToPool()); }

engine::Routine MoneyText::ReturnToPool() {
    co_await engine::Seconds{LifetimeSeconds};
    if (ObjectPools* pools = ObjectPools::Installed()) pools->Despawn(gameObject());
}

/*
 * Keeps the store button's look in step with the free stocks. Nothing happens until Init has run;
 * from then on, enabling the component or a change in a free stock leads to UpdateVisual. That
 * sets the sprite, objects and animations at once and leaves the badge to a delayed routine.
 */
#include "ui/shell/hud/StoreButtonController.h"

#include "core/data/Stock_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/shell/hud/AttentionNotificationManager.h"

#include <algorithm>

bool StoreButtonController::IsFreeMode() const {
    return std::any_of(freeStocks.begin(), freeStocks.end(), [](const Stock_SO* s) { return s && s->HasStock(); });
}

void StoreButtonController::Init() {
    inited_ = true;
    // If the component was enabled before Init, its earlier OnEnable returned without subscribing,
    // so it is run again here.
    if (isActiveAndEnabled()) OnEnable();
}

// Before its start-up step the stocks are not loaded yet: it waits for Init.
void StoreButtonController::OnEnable() {
    if (!inited_) return;
    // Clearing first keeps a second pass through here from subscribing the handler twice.
    subscriptions_.Clear();
    subscriptions_.Add(EventManager::OnStockHasChanged, this, &StoreButtonController::OnStockHasChanged);
    UpdateVisual();
}

void StoreButtonController::OnDisable() {
    subscriptions_.Clear();
    RewindAnimations();
}

void StoreButtonController::OnStockHasChanged(Stock_SO* stock) {
    if (std::find(freeStocks.begin(), freeStocks.end(), stock) != freeStocks.end()) UpdateVisual();
}

void StoreButtonController::UpdateVisual() {
    const bool free = IsFreeMode();
    if (engine::Image* image = buttonImage.Get()) image->sprite = free ? freeButtonSprite : normalButtonSprite;
    for (const auto& object : freeModeObjects)
        if (object) object->SetActive(free);
    for (const auto& object : normalModeObjects)
        if (object) object->SetActive(!free);
    if (free) {
        for (const auto& animation : tweenAnimations)
            if (engine::tween::Tween* tween = animation.Get()) tween->Play();
    } else {
        RewindAnimations();
    }
    // One badge for the latest look: a change within the delay replaces the pending raise.
    if (badgeRoutine_) StopRoutine(badgeRoutine_);
    // The routine starts in the normal look too, so a count of 0 also reaches the badge once the
    // free packs are gone.
    badgeRoutine_ = StartRoutine(RaiseBadgeLater());
}

void StoreButtonController::RewindAnimations() {
    for (const auto& animation : tweenAnimations)
        if (engine::tween::Tween* tween = animation.Get()) tween->Rewind();
}

engine::Routine StoreButtonController::RaiseBadgeLater() {
    co_await engine::Seconds{kBadgeDelaySeconds};
    // The id is dropped as soon as the wait ends, so a later UpdateVisual does not try to stop a
    // routine that has already run.
    badgeRoutine_ = 0;
    int count = 0;
    // Stocks are counted after the delay, so the badge shows the amounts of that moment. A
    // negative count adds nothing: 2, -1 and 1 give 3.
    for (const Stock_SO* stock : freeStocks)
        if (stock) count += std::max(0, stock->stockCountVariable.Value());
    UIEventManager::ShowAttentionNotification(AttentionNotificationType::StoreButton, count, true);
    if (attentionNotificationManager) attentionNotificationManager->CheckPremiumPackNotification(true);
}

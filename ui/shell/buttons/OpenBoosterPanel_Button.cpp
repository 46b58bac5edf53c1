/*
 * Raises the boosters badge from events and opens the panel on a press. The first nonzero count
 * gets through once, whether it arrives by Init or by the initial boosters event; after that the
 * badge follows boosters being started and cards being gained. The events are heard only between
 * OnEnable and OnDisable.
 */
#include "ui/shell/buttons/OpenBoosterPanel_Button.h"

#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "economy/queries/CalculatorHelper_SO.h"

namespace {
int OwnedBoosters() { return CalculatorHelper_SO::Instance().GetBoostersCount(); }
} // namespace

void OpenBoosterPanel_Button::Init() { InitNotificationCount(OwnedBoosters()); }

void OpenBoosterPanel_Button::InitNotificationCount(int count) {
    // Zero returns before the flag is set, so a later count can still raise the badge: of 0, 3 and
    // 5, only 3 does.
    if (count == 0 || _isNotificationInited) return;
    _isNotificationInited = true;
    UIEventManager::ShowAttentionNotification(AttentionNotificationType::BoostersButton, count, false);
}

void OpenBoosterPanel_Button::OnEnable() {
    Button_Base::OnEnable();
    // Clearing first keeps a repeated enable from registering the handlers twice.
    subscriptions_.Clear();
    subscriptions_.Add(EventManager::OnInitialBoostersAdded, this, &OpenBoosterPanel_Button::InitNotificationCount);
    subscriptions_.Add(EventManager::OnBoosterStarted, this, &OpenBoosterPanel_Button::OnBoosterStarted);
    subscriptions_.Add(EventManager::OnIncreaseBoosterCardAmountByLoot, this,
                       &OpenBoosterPanel_Button::OnBoosterCardGained);
}

void OpenBoosterPanel_Button::OnDisable() {
    Button_Base::OnDisable();
    subscriptions_.Clear();
}

void OpenBoosterPanel_Button::OnClick() { UIEventManager::OpenBoosterPanel(QueueType::Original); }

void OpenBoosterPanel_Button::OnBoosterStarted(Card_Booster_SO*) {
    // Sends the whole owned count, read afresh, where a gained card sends just 1.
    UIEventManager::ShowAttentionNotification(AttentionNotificationType::BoostersButton, OwnedBoosters(), true);
}

void OpenBoosterPanel_Button::OnBoosterCardGained(Card_Booster_SO*) {
    UIEventManager::ShowAttentionNotification(AttentionNotificationType::BoostersButton, 1, false);
}

/*
 * Turns a count into lit arrows, a button glare and a short bounce, all in Show. SetArrows stops a
 * count equal to the current one, while HideAll and Awake go straight to Show with zero. The court
 * badge listens to one more event and picks out the notices of its own type.
 */
#include "ui/shell/hud/UpgradeNotification.h"

#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "ui/shell/hud/ScaleTween.h"

#include <algorithm>

void UpgradeNotification::Awake() {
    subscriptions_.Add(UIEventManager::OnHideAllUpgradeNotifications, this, [this] { HideAll(); });
    subscriptions_.Add(EventManager::OnCourtSceneFullyLoaded, this, [this](int) { HideAll(); });
    Show(0);
}

void UpgradeNotification::SetArrows(int amount) {
    if (amount == _activeArrowCount) return;
    Show(amount);
}

void UpgradeNotification::HideAll() { Show(0); }

void UpgradeNotification::Show(int amount) {
    // With three arrows, 5 lights all three and -1 lights none.
    _activeArrowCount = std::clamp(amount, 0, static_cast<int>(arrows.size()));
    for (std::size_t i = 0; i < arrows.size(); ++i)
        if (engine::GameObject* arrow = arrows[i].Get()) arrow->SetActive(static_cast<int>(i) < _activeArrowCount);
    // Without the check for an empty list, zero of zero arrows would count as all lit.
    const bool allLit = !arrows.empty() && _activeArrowCount == static_cast<int>(arrows.size());
    if (engine::Image* image = buttonImage.Get()) image->material = allLit ? glareMaterial : std::string();
    if (_activeArrowCount > 0) ScaleTween(gameObject(), 1.2f, 0.15f).SetLoops(2, engine::tween::LoopType::Yoyo);
}

void CourtUpgradeNotification::Awake() {
    UpgradeNotification::Awake();
    subscriptions_.Add(UIEventManager::OnShowUpgradeNotification, this, [this](UpgradeNotificationType type, int amount) {
        if (type == upgradeNotificationType) SetArrows(amount);
    });
}

#pragma once

#include "core/events/HubArguments.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Image.h"

#include <string>
#include <vector>

// The arrow badge of an upgrade button: one lit arrow per further step of upgrades the cash would
// buy, and a glare on the button while every arrow is lit. Any upgrade, a change of court and a
// freshly loaded court put every badge out until its next estimate.
class UpgradeNotification : public engine::Component {
public:
    UpgradeNotificationType upgradeNotificationType = UpgradeNotificationType::NA;
    std::vector<engine::Handle<engine::GameObject>> arrows; // in lighting order
    engine::Handle<engine::Image> buttonImage;
    std::string glareMaterial;

    void Awake() override;
    void OnDestroy() override { subscriptions_.Clear(); }

    // Lights the first amount arrows (clamped to the arrows there are); nothing when unchanged.
    void SetArrows(int amount);
    int activeArrowCount() const { return _activeArrowCount; }

protected:
    engine::Subscriptions subscriptions_;

private:
    void HideAll();
    void Show(int amount);

    int _activeArrowCount = 0;
};

// The court upgrade button's badge: its count comes from the court economy's estimate.
class CourtUpgradeNotification final : public UpgradeNotification {
public:
    void Awake() override;
};

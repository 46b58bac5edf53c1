#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscriptions.h"
#include "engine/tween/Tween.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
} // namespace engine
class AttentionNotificationManager;
class Stock_SO;

// The store button of the upper bar. While any free daily pack is in stock it shows its free look,
// plays its animations and, a moment later, badges the button with the free packs' count; otherwise
// its normal look, still. Follows the free stocks while enabled.
class StoreButtonController : public engine::Component {
public:
    static constexpr float kBadgeDelaySeconds = 3;

    std::vector<Stock_SO*> freeStocks;
    engine::Handle<engine::Image> buttonImage;
    std::string freeButtonSprite, normalButtonSprite;
    std::vector<engine::Handle<engine::GameObject>> freeModeObjects, normalModeObjects;
    std::vector<engine::tween::TweenHandle> tweenAnimations; // made paused, kept when complete
    AttentionNotificationManager* attentionNotificationManager = nullptr; // the premium-pack check

    void Init();
    void OnEnable() override;
    void OnDisable() override;

    bool IsFreeMode() const;

private:
    void OnStockHasChanged(Stock_SO* stock);
    void UpdateVisual();
    void RewindAnimations();
    engine::Routine RaiseBadgeLater();

    bool inited_ = false;
    engine::RoutineId badgeRoutine_ = 0;
    engine::Subscriptions subscriptions_;
};

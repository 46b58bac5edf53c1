#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Subscriptions.h"

namespace engine {
class Image;
class Text;
} // namespace engine
class BuyButton_BASE;

// The house look of a cash or gold buy button the player cannot afford: the price in red on a grey
// face. The button stays pressable, so that a press asks for the insufficient-funds popup.
class BuyButtonAffordability : public engine::Component {
public:
    engine::Handle<BuyButton_BASE> button;
    engine::Handle<engine::Image> face;
    engine::Handle<engine::Text> priceText;
    engine::Color faceColor, priceColor; // the affordable look

    void OnEnable() override;
    void OnDisable() override { subscriptions_.Clear(); }
    void Refresh();
    bool IsAffordable() const;

private:
    engine::Subscriptions subscriptions_;
};

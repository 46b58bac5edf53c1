#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class SimulatedAppStore;
class Text;
} // namespace engine

// Draws the simulated app store's purchase confirmation over everything while the store asks the
// player: the product's name and price, Buy and Cancel. It takes every press while shown.
class PurchaseConfirmationPanel : public engine::Component {
public:
    PurchaseConfirmationPanel() : engine::Component(true) {}

    engine::SimulatedAppStore* store = nullptr;
    engine::Handle<engine::Text> productText, priceText;

    void Update() override;
    void Buy();
    void Cancel();

private:
    void Show(bool shown);

    bool shown_ = false;
};

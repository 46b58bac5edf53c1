#include "ui/shell/hud/HudEffectsBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/hud/MoneyAnimationController.h"
#include "ui/shell/hud/ScrollingBackgroundSetter.h"

#include <cmath>
#include <numbers>

namespace {

constexpr engine::Vector2 kCoinSize{96, 96};
constexpr int kBurstPoints = 6;
constexpr float kBurstRadius = 180;
// The totals sit at the left of the 150-high top bar: cash first, then gold.
constexpr engine::Vector2 kCashCounter{0.08f, 1}, kGoldCounter{0.36f, 1};
constexpr float kCounterDrop = -75;

engine::RectTransform& Point(engine::GameObject& parent, std::string name, engine::Vector2 anchor,
                             engine::Vector2 offset = {}) {
    return *PanelTree::Placed(parent, std::move(name), anchor, {}, offset).GetComponent<engine::RectTransform>();
}

} // namespace

MoneyAnimationController& HudEffectsBuilder::BuildMoneyAnimation(engine::GameObject& uiRoot) {
    const ScreenStyle& style = ScreenStyle::Instance();
    // Over the popups: the coins leave the popup that paid them.
    engine::GameObject& root =
        PanelTree::Root(uiRoot, "MoneyAnimation", style.sortingOrders.popups + 1, style.frame.referenceResolution);
    auto& controller = root.AddComponent<MoneyAnimationController>();
    controller.cashSprite = {"Circle", style.palette.cash};
    controller.goldSprite = {"Circle", style.palette.gold};
    controller.startPosition = &Point(root, "Start", {0.5f, 0.5f});
    controller.cashDestination = &Point(root, "CashDestination", kCashCounter, {0, kCounterDrop});
    controller.goldDestination = &Point(root, "GoldDestination", kGoldCounter, {0, kCounterDrop});
    for (int i = 0; i < kBurstPoints; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kBurstPoints;
        controller.moneyExplosionPoints.emplace_back(&Point(root, "Burst" + std::to_string(i), {0.5f, 0.5f},
                                                            {kBurstRadius * std::cos(angle), kBurstRadius * std::sin(angle)}));
    }
    controller.coinTemplate = [](engine::GameObject& parent) -> engine::GameObject& {
        engine::GameObject& coin = PanelTree::Placed(parent, "Coin", {0.5f, 0.5f}, kCoinSize);
        PanelTree::AddImage(coin, {1, 1, 1, 1}, /*raycastTarget=*/false);
        return coin;
    };
    return controller;
}

ScrollingBackgroundSetter& HudEffectsBuilder::BuildScrollingBackground(engine::GameObject& uiRoot) {
    const ScreenStyle& style = ScreenStyle::Instance();
    // Just under the screens that show it.
    engine::GameObject& root = PanelTree::Root(uiRoot, "ScrollingBackground", style.sortingOrders.panels - 1,
                                               style.frame.referenceResolution);
    engine::Image& image = PanelTree::AddImage(PanelTree::Stretched(root, "Background"), style.palette.backdrop, false);
    image.SetEnabled(false);
    auto& setter = root.AddComponent<ScrollingBackgroundSetter>();
    setter._camera = root.GetComponent<engine::Canvas>();
    setter._renderer = &image;
    return setter;
}

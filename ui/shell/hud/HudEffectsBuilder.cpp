/*
 * Builds three HUD layers in code, each with its own root under uiRoot, and returns the component
 * that runs it. The sorting order of a layer is one step above or below that of the popups, panels
 * or bars, which places it between the screens. The components are given pointers to nodes made
 * here, so those nodes have to live as long as the component uses them.
 */
#include "ui/shell/hud/HudEffectsBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/hud/MoneyAnimationController.h"
#include "ui/shell/hud/ScrollingBackgroundSetter.h"
#include "ui/shell/hud/SwipeBarUI.h"

#include <cmath>
#include <numbers>

namespace {

constexpr engine::Vector2 kCoinSize{96, 96};
constexpr int kBurstPoints = 6;
constexpr float kBurstRadius = 180;
// The totals sit at the left of the 150-high top bar: cash first, then gold.
constexpr engine::Vector2 kCashCounter{0.08f, 1}, kGoldCounter{0.36f, 1};
// Half the height of the top bar, measured down from its upper edge, so the coins fly to the bar's
// middle line.
constexpr float kCounterDrop = -75;
// Clear of the slot buttons and the right-hand buttons above them.
constexpr engine::Vector2 kSwipeBarSize{30, 360}, kSwipeBarOffset{-30, 40};

// A bare position marker with no picture and no size; only its place on the layer matters.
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
        // Six points stand 60 degrees apart on a circle around the middle: i = 0 gives (180, 0), i
        // = 1 about (90, 156) and i = 3 gives (-180, 0).
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kBurstPoints;
        controller.moneyExplosionPoints.emplace_back(&Point(root, "Burst" + std::to_string(i), {0.5f, 0.5f},
                                                            {kBurstRadius * std::cos(angle), kBurstRadius * std::sin(angle)}));
    }
    // The lambda captures nothing, so it can be called long after this function has returned. A
    // coin takes no presses, because it flies over popups whose buttons must stay usable.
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
    // Despite its name, _camera is given the layer's canvas, which sits on the same node as the
    // setter.
    setter._camera = root.GetComponent<engine::Canvas>();
    setter._renderer = &image;
    return setter;
}

SwipeBarUI& HudEffectsBuilder::BuildSwipeBar(engine::GameObject& uiRoot) {
    const ScreenStyle& style = ScreenStyle::Instance();
    engine::GameObject& root =
        PanelTree::Root(uiRoot, "SwipeBar", style.sortingOrders.bars - 1, style.frame.referenceResolution);
    root.GetComponent<engine::Canvas>()->SetEnabled(true);
    engine::GameObject& bar = PanelTree::Placed(root, "Bar", {1, 0.5f}, kSwipeBarSize, kSwipeBarOffset);
    PanelTree::AddImage(bar, {0.05f, 0.07f, 0.12f, 0.75f}, false);
    // Puts the anchor and the pivot on the same edge point with no offset, so that a change of
    // height moves only the opposite edge. The green area therefore grows down from the top of the
    // bar and the fill grows up from the bottom; both start at height 0.
    const auto pinned = [](engine::GameObject& node, engine::Vector2 anchor) {
        auto& rect = *node.GetComponent<engine::RectTransform>();
        rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
        rect.anchoredPosition = {};
        return &rect;
    };
    engine::GameObject& zone = PanelTree::Placed(bar, "GreenArea", {0.5f, 1}, {kSwipeBarSize.x, 0});
    PanelTree::AddImage(zone, {0.25f, 0.8f, 0.35f, 1}, false);
    // The fill is 30 - 14 = 16 units wide, which leaves 7 units on either side where the green
    // area stays visible behind it.
    engine::GameObject& fill = PanelTree::Placed(bar, "Fill", {0.5f, 0}, {kSwipeBarSize.x - 14, 0});
    PanelTree::AddImage(fill, {1, 0.93f, 0.75f, 0.95f}, false);
    auto& ui = root.AddComponent<SwipeBarUI>();
    // The slider is the bar node, not the root that carries the SwipeBarUI, so the bar can be
    // switched off while the component's own object stays active.
    ui.slider = &bar;
    ui.greenAreaImage = pinned(zone, {0.5f, 1});
    ui.fill = pinned(fill, {0.5f, 0});
    return ui;
}

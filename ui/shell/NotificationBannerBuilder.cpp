/*
 * Puts a strip with two empty labels on a canvas of its own, then attaches the NotificationBanner
 * that fills and shows them. The canvas sorts one step above the popups, and its hit-tester is
 * left off as PanelTree::Root made it.
 */
#include "ui/shell/NotificationBannerBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/shell/NotificationBanner.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/hud/HudTree.h"

NotificationBanner& NotificationBannerBuilder::Build(engine::GameObject& uiRoot, std::string_view name) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    const engine::Color white{1, 1, 1, 1};
    // Over popups, under the loading cover and the ads: a notice, not a screen.
    engine::GameObject& root = PanelTree::Root(uiRoot, std::string(name), style.sortingOrders.popups + 1,
                                               style.frame.referenceResolution);
    // Centred 400 below the top edge and 230 high, so it covers 285 to 515 units down.
    engine::GameObject& strip = PanelTree::Placed(root, "Strip", {0.5f, 1}, {1000, 230}, {0, -400});
    PanelTree::AddImage(strip, {0.08f, 0.09f, 0.14f, 0.94f}, false);
    auto& title = HudTree::Label(strip, "Title", {0.5f, 1}, {940, 80}, {0, -60}, "", style.type.body, p.gold,
                                 engine::TextAlignment::MiddleLeft);
    title.bold = true;
    auto& body = HudTree::Label(strip, "Body", {0.5f, 0}, {940, 120}, {0, 80}, "", style.type.smallLabel, white,
                                engine::TextAlignment::MiddleLeft);

    auto& banner = root.AddComponent<NotificationBanner>();
    banner.titleText = &title;
    banner.bodyText = &body;
    // Off to match the banner's starting state, in which hideAt_ is below zero; Show switches it
    // on.
    if (auto* canvas = root.GetComponent<engine::Canvas>()) canvas->SetEnabled(false);
    return banner;
}

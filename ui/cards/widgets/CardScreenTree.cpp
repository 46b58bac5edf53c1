/*
 * Supplies the common pieces of the full-screen card views: a backdrop and a content area that
 * leave the top bar free, the close button, a count bar and the toggle behaviour. The node helpers
 * only build and return; values come later, for instance through AvailableCardsUI::Init. The
 * toggle helpers install listeners that hold handles, so a listener does nothing to a node that
 * has gone.
 */
#include "ui/cards/widgets/CardScreenTree.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/cards/widgets/AvailableCardsUI.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/hud/HudTree.h"

#include <vector>

namespace {

engine::GameObject& BelowTopBar(engine::GameObject& root, const char* name) {
    engine::GameObject& node = PanelTree::Stretched(root, name);
    auto* rt = node.GetComponent<engine::RectTransform>();
    const float top = ScreenStyle::Instance().frame.topBarHeight;
    // The node is shortened by the bar's height and moved down by half of it, so only the top edge
    // moves. With a bar of 100 in a root 1000 high, it is 900 high and sits 50 lower, still
    // touching the bottom.
    rt->sizeDelta = {0, -top};
    rt->anchoredPosition = {0, -top / 2};
    return node;
}

} // namespace

int CardScreenTree::FullScreenOrder() {
    const auto& orders = ScreenStyle::Instance().sortingOrders;
    // Halfway between the two orders, above the bars and below the popups: 10 and 20 would give
    // 15.
    return (orders.bars + orders.popups) / 2;
}

engine::GameObject& CardScreenTree::Backdrop(engine::GameObject& root) {
    engine::GameObject& node = BelowTopBar(root, "Backdrop");
    PanelTree::AddImage(node, ScreenStyle::Instance().palette.backdrop);
    return node;
}

engine::GameObject& CardScreenTree::Content(engine::GameObject& root) { return BelowTopBar(root, "Content"); }

engine::GameObject& CardScreenTree::CloseButton(engine::GameObject& content) {
    const auto& p = ScreenStyle::Instance().palette;
    return HudTree::ButtonFace(content, "CloseButton", {1, 1}, {96, 96}, {-70, -78}, "X", p.panel);
}

AvailableCardsUI& CardScreenTree::AvailableCardsBar(engine::GameObject& barNode) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    PanelTree::AddImage(barNode, p.panel, false).sprite = "Rounded";
    auto& cards = barNode.AddComponent<AvailableCardsUI>();
    cards.slider = &barNode.AddComponent<engine::Slider>();
    cards.slider->interactable = false;
    cards.sliderFillImage = &PanelTree::AddImage(PanelTree::Stretched(barNode, "Fill"), p.xp, false);
    cards.existingCardsText =
        &PanelTree::AddText(PanelTree::Stretched(barNode, "Count"), "", style.type.badge, engine::Color{1, 1, 1, 1});
    return cards;
}

void CardScreenTree::TintWhenOn(engine::Toggle& toggle, engine::Image& face, engine::Color on, engine::Color off) {
    // The listener hears changes only, so the starting colour has to be set by hand.
    face.color = toggle.isOn() ? on : off;
    toggle.onValueChanged.AddListener([image = engine::Handle<engine::Image>(&face), on, off](bool isOn) {
        if (image) image->color = isOn ? on : off;
    });
}

void CardScreenTree::MakeExclusive(std::initializer_list<engine::Toggle*> toggles) {
    // Each listener copies this list of handles, because the initializer list does not outlive the
    // call.
    std::vector<engine::Handle<engine::Toggle>> group(toggles.begin(), toggles.end());
    for (engine::Toggle* toggle : toggles) {
        toggle->onValueChanged.AddListener([group, self = engine::Handle<engine::Toggle>(toggle)](bool on) {
            if (!self) return;
            // A press on the one that is on does nothing.
            self->interactable = !on;
            if (on) {
                for (const auto& other : group)
                    if (other && other != self) other->SetIsOn(false);
                return;
            }
            for (const auto& other : group)
                if (other && other->isOn()) return;
            self->SetIsOn(true); // the last one on stays on
        });
    }
}

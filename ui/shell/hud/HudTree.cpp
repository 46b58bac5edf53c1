/*
 * Provides the node-building steps that the HUD builders share: bands, labels, buttons and popup
 * frames. Helpers create their nodes under the given parent, take shared style values from
 * ScreenStyle and return the node or component the caller goes on with. TermButtonFace builds on
 * ButtonFace and relies on the caption node made there. Creation order counts, since later
 * siblings are drawn over earlier ones.
 */
#include "ui/shell/hud/HudTree.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/buttons/DelayedButtonActiver.h"

namespace HudTree {

engine::GameObject& Band(engine::GameObject& parent, std::string name, bool atTop, float height, float fromEdge) {
    engine::GameObject& node = parent.scene().CreateGameObject(std::move(name), &parent);
    auto& rt = node.AddComponent<engine::RectTransform>();
    // Both anchors lie on one edge and span the full width, so a sizeDelta.x of 0 means as wide as
    // the parent. With the pivot on that edge too, fromEdge is the offset itself; y points up, so
    // 150 from the top becomes -150.
    rt.anchorMin = {0, atTop ? 1.0f : 0.0f};
    rt.anchorMax = {1, atTop ? 1.0f : 0.0f};
    rt.pivot = {0.5f, atTop ? 1.0f : 0.0f};
    rt.sizeDelta = {0, height};
    rt.anchoredPosition = {0, atTop ? -fromEdge : fromEdge};
    return node;
}

engine::Text& Label(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 size,
                    engine::Vector2 offset, std::string text, float fontSize, engine::Color color,
                    engine::TextAlignment alignment) {
    engine::Text& label =
        PanelTree::AddText(PanelTree::Placed(parent, std::move(name), anchor, size, offset), std::move(text), fontSize, color);
    label.alignment = alignment;
    label.smallestShrink = ScreenStyle::Instance().type.smallestShrink; // shrinks to fit, never overflows
    return label;
}

engine::GameObject& ButtonFace(engine::GameObject& parent, std::string name, engine::Vector2 anchor,
                               engine::Vector2 size, engine::Vector2 offset, std::string caption, engine::Color face) {
    const ScreenStyle& style = ScreenStyle::Instance();
    engine::GameObject& node = PanelTree::Placed(parent, std::move(name), anchor, size, offset);
    PanelTree::AddImage(node, face).sprite = "Rounded";
    node.AddComponent<engine::Button>();
    // An empty caption creates no Caption node at all, so code that looks the node up must have
    // passed some text.
    if (!caption.empty()) {
        engine::Text& text = PanelTree::AddText(PanelTree::Stretched(node, "Caption"), std::move(caption),
                                                style.type.smallLabel, style.palette.buttonText);
        text.bold = true;
        text.smallestShrink = style.type.smallestShrink;
    }
    return node;
}

engine::GameObject& TermButtonFace(engine::GameObject& parent, std::string name, engine::Vector2 anchor,
                                   engine::Vector2 size, engine::Vector2 offset, std::string term, engine::Color face) {
    // The single space is needed: it makes ButtonFace create the Caption node that is dereferenced
    // next. SetTerm then takes over the text.
    engine::GameObject& node = ButtonFace(parent, std::move(name), anchor, size, offset, " ", face);
    node.Find("Caption")->GetComponent<engine::Text>()->SetTerm(std::move(term));
    return node;
}

engine::GameObject& PopupCard(engine::GameObject& uiRoot, std::string name, engine::Vector2 cardSize) {
    const ScreenStyle& style = ScreenStyle::Instance();
    engine::GameObject& root =
        PanelTree::Root(uiRoot, std::move(name), style.sortingOrders.popups, style.frame.referenceResolution);
    // The opacity is what the wanted brightness leaves over: a brightness of 0.4 gives black at
    // 0.6. The dim comes before the card so that the card is drawn on top and gets its own
    // presses.
    PanelTree::AddImage(PanelTree::Stretched(root, "Dim"), {0, 0, 0, 1 - style.motion.popupCourtBrightness});
    engine::GameObject& card = PanelTree::Placed(root, "Card", {0.5f, 0.5f}, cardSize);
    PanelTree::AddImage(card, style.palette.popupCard).sprite = "Rounded";
    return card;
}

DelayedButtonActiver& HoldButtonsWhileOpening(engine::GameObject& root, std::initializer_list<engine::GameObject*> buttons) {
    auto& delay = root.AddComponent<DelayedButtonActiver>();
    delay.seconds = ScreenStyle::Instance().motion.panelOpenSeconds;
    // Buttons and rects are looked up now, so the nodes must already carry them, and no pointer in
    // the list may be null.
    for (engine::GameObject* node : buttons)
        delay.buttons.push_back({node->GetComponent<engine::Button>(), node->GetComponent<engine::RectTransform>()});
    return delay;
}

} // namespace HudTree

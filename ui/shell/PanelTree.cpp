/*
 * Creates UI nodes under a given parent and sets them up in one call. Root makes the canvas that
 * the rest of a panel hangs from, Stretched and Placed add nodes below it, and AddImage and
 * AddText put a graphic on an existing node.
 */
#include "ui/shell/PanelTree.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace PanelTree {

engine::GameObject& Root(engine::GameObject& parent, std::string name, int sortingOrder) {
    engine::GameObject& node = parent.scene().CreateGameObject(std::move(name), &parent);
    node.AddComponent<engine::RectTransform>();
    auto& canvas = node.AddComponent<engine::Canvas>();
    canvas.sortingOrder = sortingOrder;
    // Canvas and hit-tester both start off, so a half-built panel is neither drawn nor pressed.
    canvas.SetEnabled(false);
    node.AddComponent<engine::CanvasScaler>();
    node.AddComponent<engine::GraphicRaycaster>().SetEnabled(false);
    return node;
}

engine::GameObject& Root(engine::GameObject& parent, std::string name, int sortingOrder,
                         engine::Vector2 referenceResolution) {
    engine::GameObject& node = Root(parent, std::move(name), sortingOrder);
    node.GetComponent<engine::CanvasScaler>()->referenceResolution = referenceResolution;
    return node;
}

engine::GameObject& Stretched(engine::GameObject& parent, std::string name) {
    engine::GameObject& node = parent.scene().CreateGameObject(std::move(name), &parent);
    auto& rt = node.AddComponent<engine::RectTransform>();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    // With the anchors at opposite corners the size is a difference from the parent's, so zero
    // means an exact fit.
    rt.sizeDelta = {};
    return node;
}

engine::GameObject& Placed(engine::GameObject& parent, std::string name, engine::Vector2 anchor,
                           engine::Vector2 size, engine::Vector2 offset) {
    engine::GameObject& node = parent.scene().CreateGameObject(std::move(name), &parent);
    auto& rt = node.AddComponent<engine::RectTransform>();
    // Equal anchors make sizeDelta the actual size. Anchor {0.5, 1} with offset {0, -80} puts the
    // node's centre 80 units below the parent's top edge.
    rt.anchorMin = rt.anchorMax = anchor;
    rt.sizeDelta = size;
    rt.anchoredPosition = offset;
    return node;
}

engine::Image& AddImage(engine::GameObject& node, engine::Color color, bool raycastTarget) {
    auto& image = node.AddComponent<engine::Image>();
    image.color = color;
    image.raycastTarget = raycastTarget;
    return image;
}

engine::Text& AddText(engine::GameObject& node, std::string text, float fontSize, engine::Color color) {
    auto& label = node.AddComponent<engine::Text>();
    label.color = color;
    label.fontSize = fontSize;
    // A caption laid over a button must leave the press to the button.
    label.raycastTarget = false;
    label.SetText(std::move(text));
    return label;
}

} // namespace PanelTree

#include "ui/shell/PopupCard.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/hud/HudTree.h"
#include "ui/shell/widgets/ToggleCheckmark.h"

namespace {
const engine::Color kWhite{1, 1, 1, 1};
}

PopupCard::Parts PopupCard::Build(engine::GameObject& uiRoot, std::string name, engine::Vector2 cardSize,
                                  std::string titleTerm) {
    const ScreenStyle& style = ScreenStyle::Instance();
    engine::GameObject& card = HudTree::PopupCard(uiRoot, std::move(name), cardSize);
    engine::GameObject& root = *card.parent();
    auto& title = HudTree::Label(card, "Title", {0.5f, 1}, {cardSize.x - 60, 90}, {0, -80}, "", style.type.panelTitle, kWhite);
    title.SetTerm(std::move(titleTerm));
    title.smallestShrink = style.type.smallestShrink;
    return {root, card};
}

engine::Text& PopupCard::Body(engine::GameObject& card, std::string name, float fromTop, std::string term, float height) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const float width = card.GetComponent<engine::RectTransform>()->sizeDelta.x - 80;
    auto& text = HudTree::Label(card, std::move(name), {0.5f, 1}, {width, height}, {0, -fromTop}, "", style.type.body,
                                style.palette.mutedText);
    if (!term.empty()) text.SetTerm(std::move(term));
    text.smallestShrink = style.type.smallestShrink;
    text.wordWrap = true; // a paragraph: longer texts take more lines
    return text;
}

PopupCard::ButtonParts PopupCard::Button(engine::GameObject& card, std::string name, std::string captionTerm,
                                         engine::Vector2 offset, bool primary, float width) {
    const ScreenStyle& style = ScreenStyle::Instance();
    engine::GameObject& node = HudTree::ButtonFace(card, std::move(name), {0.5f, 0}, {width, style.sizes.buttonHeight},
                                                   offset, "", primary ? style.palette.button : style.palette.row);
    auto& caption = PanelTree::AddText(PanelTree::Stretched(node, "Caption"), "", style.type.button, kWhite);
    caption.SetTerm(std::move(captionTerm));
    caption.smallestShrink = style.type.smallestShrink;
    return {node, caption};
}

engine::Toggle& PopupCard::CheckBox(engine::GameObject& card, std::string name, float fromTop, std::string labelTerm) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const float width = card.GetComponent<engine::RectTransform>()->sizeDelta.x - 80;
    engine::GameObject& row = PanelTree::Placed(card, std::move(name), {0.5f, 1}, {width, 100}, {0, -fromTop});
    PanelTree::AddImage(row, {0, 0, 0, 0}); // the whole row takes the press
    auto& toggle = row.AddComponent<engine::Toggle>();
    engine::GameObject& box = PanelTree::Placed(row, "Box", {0, 0.5f}, {72, 72}, {40, 0});
    PanelTree::AddImage(box, style.palette.row, false).sprite = "Rounded";
    engine::GameObject& mark = PanelTree::Placed(box, "Checkmark", {0.5f, 0.5f}, {44, 44});
    PanelTree::AddImage(mark, style.palette.button, false);
    mark.SetActive(false);
    auto& label = HudTree::Label(row, "Label", {0, 0.5f}, {width - 110, 90}, {100 + (width - 110) / 2, 0}, "",
                                 style.type.body, kWhite, engine::TextAlignment::MiddleLeft);
    label.SetTerm(std::move(labelTerm));
    label.smallestShrink = style.type.smallestShrink;
    auto& checkmark = row.AddComponent<ToggleCheckmark>();
    checkmark.toggle = &toggle;
    checkmark.checkmark = &mark;
    return toggle;
}

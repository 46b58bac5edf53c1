/*
 * Builds the card-source popup in code and returns its panel with handles and templates filled in.
 * The panel component sits on the popup card's parent, while title, close button, texts and
 * containers are placed on the card itself. Card and line templates are stored as functions that
 * the panel calls later, so no player card, booster card or source line exists when Build returns.
 * Init still has to be called on the panel before it reacts to requests.
 */
#include "ui/cards/sources/CardResourcePanelBuilder.h"

#include "economy/cardsources/ICardResource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/cards/inventory/InventoryCardItemBuilder.h"
#include "ui/cards/sources/CardResourceLineUI.h"
#include "ui/cards/sources/CardResourcePanel.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/hud/HudTree.h"

#include <string>

namespace {

constexpr engine::Vector2 kPopupSize{940, 1500};
constexpr engine::Vector2 kLineSize{840, 130};
constexpr float kLineGap = 16;

// A source's line: the whole line is its button; the name at the left, and by kind the info or
// the restock countdown at the right.
CardObjectTemplate Line(ResourceLocationType kind) {
    // The function outlives this call, so it captures kind by value and looks the style up each
    // time a line is made.
    return [kind](engine::GameObject& parent) -> engine::GameObject& {
        const ScreenStyle& style = ScreenStyle::Instance();
        const auto& p = style.palette;
        const engine::Color white{1, 1, 1, 1};
        // Placed by its centre: half the height, 65, below the container's top edge puts the
        // line's own top on that edge. The panel then moves later lines down.
        engine::GameObject& line = HudTree::ButtonFace(parent, "SourceLine", {0.5f, 1}, kLineSize, {0, -kLineSize.y / 2}, "", p.row);
        auto& ui = line.AddComponent<CardResourceLineUI>();
        ui.button = line.GetComponent<engine::Button>();
        // 480 wide around x 270, the name runs from 30 to 510 of the line's 840.
        ui.nameText = &HudTree::Label(line, "Name", {0, 0.5f}, {480, 100}, {270, 0}, "", style.type.button, white,
                                      engine::TextAlignment::MiddleLeft);
        // Made for level lines only; the panel asks for the info text just for that kind.
        if (kind == ResourceLocationType::Level)
            ui.infoText = &HudTree::Label(line, "Info", {1, 0.5f}, {320, 100}, {-190, 0}, "", style.type.smallLabel, p.gold,
                                          engine::TextAlignment::MiddleRight);
        if (kind == ResourceLocationType::Timer) {
            // 240 wide with its centre 150 from the right edge, the box ends 30 short of that
            // edge, as the info text does on a level line.
            engine::GameObject& countdown = PanelTree::Placed(line, "TimeLeft", {1, 0.5f}, {240, 80}, {-150, 0});
            PanelTree::AddImage(countdown, p.backdrop, false).sprite = "Rounded";
            // Reading order, left to right: first time and unit, then second time and unit. The
            // loop index sets both the handle filled and the place.
            engine::Handle<engine::Text>* parts[] = {&ui.timeLeftText.firstTimeText, &ui.timeLeftText.firstUnitText,
                                                     &ui.timeLeftText.secondTimeText, &ui.timeLeftText.secondUnitText};
            // Centres fall at 36, 92, 148 and 204; with boxes 54 wide the row runs from 9 to 231
            // inside the 240 of the countdown box.
            for (int i = 0; i < 4; ++i)
                *parts[i] = &HudTree::Label(countdown, "Time" + std::to_string(i), {0, 0.5f}, {54, 70}, {36.0f + 56.0f * i, 0}, "",
                                            style.type.badge, white);
            // The four texts are children of this box, so HideTimeLeft takes them away together
            // with the backdrop.
            ui.timeLeftGO = &countdown;
        }
        return line;
    };
}

} // namespace

CardResourcePanel& CardResourcePanelBuilder::Build(engine::GameObject& uiRoot) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    engine::GameObject& card = HudTree::PopupCard(uiRoot, "CardResourcePanel", kPopupSize);
    engine::GameObject& root = *card.parent();
    auto& panel = root.AddComponent<CardResourcePanel>();
    HudTree::Label(card, "Title", {0.5f, 1}, {700, 100}, {0, -80}, "", style.type.panelTitle, p.gold).SetTerm("WHERE_TO_GET");
    panel.closeButton = HudTree::ButtonFace(card, "CloseButton", {1, 1}, {100, 100}, {-70, -70}, "X", p.row).GetComponent<engine::Button>();

    const engine::Vector2 cardSize = InventoryCardItemBuilder::kCardSize;
    // The card's top edge lies 150 below the popup's; half its height is added because the place
    // is given by its centre.
    panel.cardContainer = &PanelTree::Placed(card, "Card", {0.5f, 1}, cardSize, {0, -150 - cardSize.y / 2});
    panel.playerCardPrefab = [](engine::GameObject& parent) -> engine::GameObject& {
        return InventoryCardItemBuilder::ShownOnly(InventoryCardItemBuilder::BuildPlayerCard(parent));
    };
    panel.boosterCardPrefab = [](engine::GameObject& parent) -> engine::GameObject& {
        return InventoryCardItemBuilder::ShownOnly(InventoryCardItemBuilder::BuildBoosterCard(parent));
    };
    // This is 20 below the card's bottom edge, so the texts follow a change of card height. If the
    // card were 400 high, countTop would be -570, the header's centre -600 and the count's -670,
    // and the two boxes would meet at -630.
    const float countTop = -170 - cardSize.y;
    panel.headerDetailLocalize = &HudTree::Label(card, "Header", {0.5f, 1}, {800, 60}, {0, countTop - 30}, "", style.type.body, p.mutedText);
    panel.cardCountText = &HudTree::Label(card, "Count", {0.5f, 1}, {800, 80}, {0, countTop - 100}, "", style.type.panelTitle, p.cash);

    // The container's top lies 170 below countTop, 30 under the count's box; 350 is half its
    // height of 700 and has to change with it.
    panel.cardResourceContainer = &PanelTree::Placed(card, "Sources", {0.5f, 1}, {kLineSize.x, 700}, {0, countTop - 170 - 350});
    panel.standartLocationContainer = Line(ResourceLocationType::Standart);
    panel.timerLocationContainer = Line(ResourceLocationType::Timer);
    panel.levelLocaltionContainer = Line(ResourceLocationType::Level);
    // 130 + 16 = 146 from one line's top to the next. Left at 0, the panel would not move the
    // lines and they would lie on top of each other.
    panel.lineStep = kLineSize.y + kLineGap;
    return panel;
}

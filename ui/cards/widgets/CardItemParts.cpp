/*
 * Assembles the node trees of the small player and booster cards in code and stores the pieces in
 * the visual setter, which fills them later. Nodes are created from back to front, so the order of
 * the calls decides what covers what. No card data is read here: texts start empty and pictures
 * wait for their sprites. Sizes and offsets are in the reference units of kCardSize, and colours
 * and type sizes come from ScreenStyle.
 */
#include "ui/cards/widgets/CardItemParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/cards/setters/BoosterCardWithImageVisualSetter.h"
#include "ui/cards/setters/PlayerCardWithImageVisualSetter.h"
#include "ui/cards/widgets/AvailableCardsUI.h"
#include "ui/cards/widgets/PlayerCardStarUI.h"
#include "ui/cards/widgets/UnlockFillBackgroundForPlayer.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/hud/AsyncImageSpriteSetter.h"
#include "ui/shell/hud/HudTree.h"
#include "ui/shell/widgets/SpriteSetterAdapter.h"

#include <memory>

namespace CardItemParts {

namespace {

const engine::Color kWhite{1, 1, 1, 1};

} // namespace

engine::Image& Picture(engine::GameObject& parent, std::string name, engine::Vector2 anchor, engine::Vector2 size,
                       engine::Vector2 offset, engine::Color color, std::string sprite) {
    // The last argument decides whether the image takes presses; Face passes it according to its
    // caller's choice, while here it is always false.
    engine::Image& image = PanelTree::AddImage(PanelTree::Placed(parent, std::move(name), anchor, size, offset), color, false);
    image.sprite = std::move(sprite);
    return image;
}

engine::Text& Caption(engine::GameObject& parent, std::string name, engine::Vector2 offset, float height, float size,
                      engine::Color color) {
    // The line is 16 units narrower than the card, so 224 of 240. The anchor is the middle of the
    // bottom edge, which makes a positive y offset move it up.
    engine::Text& text = HudTree::Label(parent, std::move(name), {0.5f, 0}, {kCardSize.x - 16, height}, offset, "", size, color);
    text.raycastTarget = false;
    return text;
}

engine::Image& Face(engine::GameObject& root, FacePresses presses) {
    engine::Image& face = PanelTree::AddImage(PanelTree::Stretched(root, "Face"), kWhite, presses == FacePresses::Taken);
    face.sprite = "Rounded";
    return face;
}

engine::Image& BuildPlayerCardBody(engine::GameObject& root, PlayerCardWithImageVisualSetter& setter,
                                   FacePresses presses) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    // Behind the face: the star-up glow round its edge.
    engine::Image& glow = Picture(root, "StarUpGlow", {0.5f, 0.5f}, {kCardSize.x + 14, kCardSize.y + 14}, {}, p.gold, "Rounded");
    setter.starUpReadyBG = &glow;
    // The setter works with an adapter instead of the image itself, so the same setter code can
    // drive other kinds of picture. The image belongs to the tree.
    setter.backgroundImage = std::make_unique<ImageAdapter>(&Face(root, presses));
    // White at 0.15 alpha, created after the face and before the portrait, so it tints the frame
    // but not the picture or the texts.
    engine::Image& fill = Picture(PanelTree::Stretched(root, "UnlockFillNode"), "UnlockFill", {0.5f, 0.5f}, kCardSize, {},
                                  {1, 1, 1, 0.15f});
    auto& unlockFill = fill.gameObject().AddComponent<UnlockFillBackgroundForPlayer_Image>();
    unlockFill.unlockFillBGImage = &fill;
    setter.unlockFillBackgroundForPlayer = &unlockFill;

    engine::Image& portrait = Picture(root, "Portrait", {0.5f, 1}, {200, 170}, {0, -100}, kWhite);
    // The loader sits on the same node as the image it fills; the setter gets the loader, while
    // the caller gets the image.
    auto& picture = portrait.gameObject().AddComponent<AsyncImageSpriteSetter>();
    picture.image = &portrait;
    setter.cardImage = &picture;

    // Name, stars and bar are stacked from the bottom edge at offsets 112, 72 and 32, so moving
    // one means checking the 40 unit steps to its neighbours.
    setter.nameText = &Caption(root, "Name", {0, 112}, 40, style.type.smallLabel, kWhite);

    engine::GameObject& stars = PanelTree::Placed(root, "Stars", {0.5f, 0}, {200, 30}, {0, 72});
    auto& starUI = stars.AddComponent<PlayerCardStarUI>();
    for (int i = 0; i < 5; ++i)
        starUI.starImages[i] = &Picture(stars, "Star" + std::to_string(i), {0, 0.5f}, {30, 30}, {20.0f + 40.0f * i, 0}, kWhite);
    // Created after the five so that it lies over them; it begins at the first star's place.
    starUI.tweenStar = &Picture(stars, "BlinkingStar", {0, 0.5f}, {30, 30}, {20, 0}, kWhite);
    setter.starUI = &starUI;

    engine::GameObject& barNode = PanelTree::Placed(root, "CountBar", {0.5f, 0}, {210, 36}, {0, 32});
    PanelTree::AddImage(barNode, p.backdrop, false);
    auto& bar = barNode.AddComponent<AvailableCardsUI>();
    bar.slider = &barNode.AddComponent<engine::Slider>();
    // The slider only displays a value, so dragging it must not change the count.
    bar.slider->interactable = false;
    // Made before the icon and the text, so that both stay readable over the fill.
    bar.sliderFillImage = &Picture(barNode, "Fill", {0.5f, 0.5f}, {210, 36}, {}, p.cash);
    bar.cardIcon = &Picture(barNode, "CardIcon", {0, 0.5f}, {28, 28}, {18, 0}, kWhite);
    // Shifted 10 to the right to make room for the card icon at the left end.
    engine::Text& count = HudTree::Label(barNode, "Count", {0.5f, 0.5f}, {160, 34}, {10, 0}, "", style.type.badge, kWhite);
    count.raycastTarget = false;
    bar.existingCardsText = &count;
    setter.availableCardsUI = &bar;
    // The setter can hide the bar as one node, which takes its fill, icon and text along.
    setter.elementsToHideWhenStarUpReady = {&barNode};
    return portrait;
}

BoosterCardBody BuildBoosterCardBody(engine::GameObject& root, BoosterCardWithImageVisualSetter& setter,
                                     FacePresses presses) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    // The booster body has no glow or unlock fill, so the face is its rearmost node.
    setter.backgroundImage = std::make_unique<ImageAdapter>(&Face(root, presses));

    engine::Image& texture = Picture(root, "Picture", {0.5f, 1}, {200, 150}, {0, -95}, kWhite);
    auto& picture = texture.gameObject().AddComponent<AsyncImageSpriteSetter>();
    picture.image = &texture;
    setter.cardImage = &picture;
    // Anchored to the top left corner and moved 30 inwards both ways; it is created after the
    // picture, so it lies over it where the two overlap.
    setter.iconImage = std::make_unique<ImageAdapter>(&Picture(root, "TypeIcon", {0, 1}, {44, 44}, {30, -30}, p.xp, "Circle"));

    setter.nameText = &Caption(root, "Name", {0, 128}, 40, style.type.smallLabel, kWhite);
    setter.rarityText = &Caption(root, "Rarity", {0, 92}, 30, style.type.badge, p.mutedText);

    engine::GameObject& countRow = PanelTree::Placed(root, "CountRow", {0.5f, 0}, {210, 40}, {0, 38});
    engine::Image& countBackdrop = PanelTree::AddImage(countRow, p.backdrop, false);
    engine::Text& count = HudTree::Label(countRow, "Count", {0.5f, 0.5f}, {200, 38}, {}, "", style.type.badge, kWhite);
    count.raycastTarget = false;
    setter.existingCardsText = &count;
    // These are references into the tree, valid only as long as the card's nodes exist. They let a
    // list builder add to the count row or recolour its backdrop.
    return {texture, countRow, countBackdrop};
}

} // namespace CardItemParts

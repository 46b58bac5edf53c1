/*
 * Builds the video icon beside a button's caption in one pass. The caption's type size and the
 * button's height are read first, since they size the icon, the layout elements and the row. The
 * icon and a layout helper are then recorded on the rewarded button, which uses them when the icon
 * has to go.
 */
#include "ui/shell/buttons/RewardedButtonFace.h"

#include "core/data/GameContstansHolder_SO.h"
#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/shell/LayoutHelperManager.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/buttons/RewardedButton.h"

#include <cmath>
#include <string>

namespace RewardedButtonFace {

void AddVideoIcon(engine::GameObject& button, RewardedButton& rewarded) {
    engine::GameObject* caption = button.Find("Caption");
    const engine::Text* text = caption ? caption->GetComponent<engine::Text>() : nullptr;
    // A missing caption or text falls back to size 36, which gives a side of 36 * 1.25 = 45, side
    // padding of 22.5 and a gap of 11.25.
    const float fontSize = text ? text->fontSize : 36;
    const float side = std::round(fontSize * 1.25f);
    const float height = button.GetComponent<engine::RectTransform>()->size().y;

    // The inline video icon, drawn as high as the caption's type.
    engine::GameObject& icon = PanelTree::Placed(button, "VideoIcon", {0, 0.5f}, {side, side});
    engine::Text& picture = PanelTree::AddText(icon, std::string(GameContstansHolder_SO::WatchVideoIconString), fontSize,
                                               {1, 1, 1, 1});
    picture.raycastTarget = false;
    // The row places children in sibling order, so the icon must come first to stand before the
    // caption.
    icon.SetAsFirstSibling();
    auto& iconSize = icon.AddComponent<engine::LayoutElement>();
    iconSize.minWidth = iconSize.preferredWidth = iconSize.minHeight = iconSize.preferredHeight = side;
    if (caption) {
        auto& captionSize = caption->AddComponent<engine::LayoutElement>();
        // The caption alone asks for flexible width, so spare room goes to it and the icon stays
        // square.
        captionSize.flexibleWidth = 1;
        captionSize.preferredHeight = height;
    }

    // The icon and the caption side by side; with the icon gone the caption spans the face.
    auto& row = button.AddComponent<engine::HorizontalLayoutGroup>();
    row.padding = {side * 0.5f, side * 0.5f, 0, 0};
    row.spacing = side * 0.25f;
    row.childAlignment = engine::ChildAlignment::MiddleCenter;
    row.childForceExpandWidth = row.childForceExpandHeight = false;
    rewarded.elementsForHidingOnNoAdsBought.push_back(&icon);
    rewarded.layoutHelperManager = &button.AddComponent<LayoutHelperManager>();
}

} // namespace RewardedButtonFace

/*
 * Assembles a badge under a button: a 52 by 52 node with the notification component, a circle
 * image in the warning colour and a bold count text.
 */
#include "ui/shell/hud/AttentionBadgeBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/hud/AttentionNotification.h"
#include "ui/shell/hud/AttentionNotificationManager.h"

namespace AttentionBadgeBuilder {

AttentionNotification& Build(engine::GameObject& button, AttentionNotificationType type, engine::Vector2 anchor,
                             engine::Vector2 offset, AttentionNotificationManager& manager) {
    const ScreenStyle& style = ScreenStyle::Instance();
    engine::GameObject& node = PanelTree::Placed(button, "AttentionBadge", anchor, {52, 52}, offset);
    auto& badge = node.AddComponent<AttentionNotification>();
    badge.attentionNotificationType = type;
    badge.iconImage = &PanelTree::AddImage(node, style.palette.warning, false);
    badge.iconImage->sprite = "Circle";
    // The count starts empty and is stretched over the node, so it shares the circle's area.
    badge.countText = &PanelTree::AddText(PanelTree::Stretched(node, "Count"), "", style.type.badge, {1, 1, 1, 1});
    badge.countText->bold = true;
    // Registered last, once the type, image and text are set, so that the manager's list receives
    // a complete badge.
    manager.attentionNotifications.push_back(&badge);
    return badge;
}

} // namespace AttentionBadgeBuilder

#pragma once

#include "core/events/HubArguments.h"
#include "engine/ui/Vector2.h"

namespace engine {
class GameObject;
}
class AttentionNotification;
class AttentionNotificationManager;

namespace AttentionBadgeBuilder {

// A numbered red bubble of one kind on a button, at a corner of it (anchor) moved by offset, listed
// with the manager that starts every badge. It takes no touches: a press on it is the button's.
AttentionNotification& Build(engine::GameObject& button, AttentionNotificationType type, engine::Vector2 anchor,
                             engine::Vector2 offset, AttentionNotificationManager& manager);

} // namespace AttentionBadgeBuilder

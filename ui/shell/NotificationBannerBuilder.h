#pragma once

namespace engine {
class GameObject;
}
class NotificationBanner;

// Builds the banner of a notification that falls due in play: a dark rounded strip under the top
// bar with the notification's title over its text, hidden until one is shown.
namespace NotificationBannerBuilder {
NotificationBanner& Build(engine::GameObject& uiRoot);
}

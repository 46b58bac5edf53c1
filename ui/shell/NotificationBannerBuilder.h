#pragma once

#include <string_view>

namespace engine {
class GameObject;
}
class NotificationBanner;

// Builds the banner of a notification that falls due in play: a dark rounded strip under the top
// bar with the notification's title over its text, hidden until one is shown.
namespace NotificationBannerBuilder {
// name: the banner's object under the UI root, one per banner.
NotificationBanner& Build(engine::GameObject& uiRoot, std::string_view name = "NotificationBanner");
}

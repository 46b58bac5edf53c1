#pragma once

#include "engine/core/Seam.h"

#include <optional>

namespace engine {
class AdsMediationService;
class ConsentRecordSender;
class DesktopNotificationTimers;
class GameServicesPlatform;
class LocalNotificationScheduler;
class ReviewClient;
class SimulatedAdNetwork;
class UrlOpener;
} // namespace engine

// The outside services the services layer drives, made by the application (or a test) and installed
// while the game runs. Each may be absent: no ads, no consent records sent, no game services, no in-app review (the store page
// opens instead), no links, no notifications.
struct ServicesPlatform : engine::Seam<ServicesPlatform> {
    engine::AdsMediationService* ads = nullptr;
    // The simulated network, whose full-screen ads the game draws itself; a real network draws its own.
    engine::SimulatedAdNetwork* adScreen = nullptr;
    engine::ConsentRecordSender* consentRecords = nullptr;
    engine::GameServicesPlatform* gameServices = nullptr;
    engine::ReviewClient* review = nullptr;
    engine::UrlOpener* urlOpener = nullptr;
    engine::LocalNotificationScheduler* notifications = nullptr; // none: no local notifications
    // The desktop's own notifications, used in place of the schedule above where the session has them.
    engine::DesktopNotificationTimers* desktopNotifications = nullptr;
    // Whether a privacy law on consent applies where the player is, when the platform knows it at
    // start (the desktop takes it from a setting); none leaves the region as saved.
    std::optional<bool> privacyLawApplies;
    // Whether someone can answer the consent panel: false in a run with no window, which then plays
    // with consent unanswered rather than stand still behind a panel nobody sees.
    bool playerCanAnswer = true;
};

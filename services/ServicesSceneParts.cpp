/*
 * Adds the service components to the scene, registers the ones other code asks for with the
 * ReferenceManager, and has the popups, the settings screen and the optional ad and notification
 * views built. Components are only attached here; their start-up runs later, through UI manager
 * steps or through a neighbouring component. The parts on the managers object can find each other
 * there with GetComponent, so moving one to another object breaks that link.
 */
#include "services/ServicesSceneParts.h"

#include "core/bootstrap/ReferenceManager.h"
#include "engine/core/GameObject.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/AttributionService.h"
#include "services/CloudServicesManager.h"
#include "services/GDPRConsentManager.h"
#include "services/GameServicesManager.h"
#include "services/InAppReviewManager.h"
#include "services/DesktopNotifications.h"
#include "services/RemoteConfigManager.h"
#include "services/ServicesBootstrapManager.h"
#include "services/SocialServiceManager.h"
#include "services/ServicesPlatform.h"
#include "services/ServicesPopupsBuilder.h"
#include "services/SettingsPanelBuilder.h"
#include "ui/shell/FullScreenAdPanelBuilder.h"
#include "ui/shell/NotificationBanner.h"
#include "ui/shell/NotificationBannerBuilder.h"
#include "ui/shell/UIManager.h"

void AddServicesParts(const GameSceneParts& parts) {
    ReferenceManager& refs = parts.references;
    engine::GameObject& managers = parts.managers;
    auto& notifications = parts.gameManager.AddComponent<DesktopNotifications>();
    // The banner is built only when a notification schedule is installed, so the platform must be
    // installed before this runs.
    if (const ServicesPlatform* platform = ServicesPlatform::Installed(); platform && platform->notifications)
        notifications.banner = &NotificationBannerBuilder::Build(parts.ui);
    refs.SetAnalyticsManager(managers.AddComponent<AnalyticsManager>());
    refs.SetSocialServiceManager(managers.AddComponent<SocialServiceManager>());
    refs.SetAttributionService(managers.AddComponent<AttributionService>());
    refs.SetGameServicesManager(managers.AddComponent<GameServicesManager>());
    refs.SetInAppReviewManager(managers.AddComponent<InAppReviewManager>());
    managers.AddComponent<AdsManager>(); // started by the consent step beside it
    // Only the simulated network needs this panel, and it draws from that network, so without one
    // no panel is made.
    if (const ServicesPlatform* platform = ServicesPlatform::Installed(); platform && platform->adScreen)
        FullScreenAdPanelBuilder::Build(parts.ui, *platform->adScreen);
    auto& consent = managers.AddComponent<GDPRConsentManager>();
    refs.SetGdprConsentManager(consent);
    // The step keeps a reference to the component, which must live until the step runs.
    refs.UiManager().ProvideStep("GDPRConsentManager::Init", [&consent](ReferenceManager& r) { consent.Init(r); });
    ServicesPopupsBuilder::Build(parts.ui, refs.UiManager());
    SettingsPanelBuilder::Build(parts.ui, refs.UiManager());
    // Its Init looks for the RemoteConfigManager on its own object, so the two must share the
    // managers object.
    refs.SetServicesBootstrapManager(managers.AddComponent<ServicesBootstrapManager>());
    managers.AddComponent<RemoteConfigManager>(); // started by the services' start-up beside it
    managers.AddComponent<CloudServicesManager>();
}

/*
 * Turns the platform's sign-in answers into a connected-or-not announcement for the rest of the
 * game. At start a silent attempt runs first, and a result other than success leads on to the
 * platform's manual sign-in; the settings button signs out or goes straight to the manual one.
 * Both routes to the manual sign-in end in OnManualAuthenticate. The platform is looked up again
 * at each use, so no pointer to it is kept between a request and its answer.
 */
#include "services/GameServicesManager.h"

#include "core/bootstrap/PlatformServices.h"
#include "core/events/EventManager.h"
#include "core/text/VDebug.h"
#include "engine/core/CallTrace.h"
#include "engine/core/Handle.h"
#include "engine/store/PreferenceStore.h"
#include "services/ServicesPlatform.h"

namespace {

// Null both when no services are installed and when the installed ones carry no game services, so
// callers need a single check.
engine::GameServicesPlatform* Platform() {
    const ServicesPlatform* services = ServicesPlatform::Installed();
    return services ? services->gameServices : nullptr;
}

const char* StatusName(engine::SignInStatus status) {
    switch (status) {
    case engine::SignInStatus::Success: return "Success";
    case engine::SignInStatus::Canceled: return "Canceled";
    case engine::SignInStatus::Failed: break;
    }
    // Reached by Failed and by a value outside the enum.
    return "Failed";
}

} // namespace

void GameServicesManager::Init() {
    engine::CallTrace::Mark("GameServicesManager::Init");
    LoginToGameServices();
}

bool GameServicesManager::IsSocialUserConnected() const {
    const engine::GameServicesPlatform* platform = Platform();
    return platform && platform->IsSignedIn();
}

void GameServicesManager::LoginToGameServices() {
    engine::GameServicesPlatform* platform = Platform();
    // With no platform there is no callback to wait for, so the negative outcome is announced at
    // once and listeners still get an answer.
    if (!platform) {
        SocialUserConnected(false);
        return;
    }
    platform->SetDebugLogging(VDebug::IsDebugModeEnable());
    platform->Activate();
    // The platform outlives this scene: its answer reaches only a manager that is still here.
    platform->AuthenticateSilently([self = engine::Handle<GameServicesManager>(this)](engine::SignInStatus status) {
        if (self) self->OnAutoAuthenticate(status);
    });
}

void GameServicesManager::OnAutoAuthenticate(engine::SignInStatus status) {
    VDebug::Log("GameServicesManager - silent sign-in: ", std::optional<std::string>(StatusName(status)));
    if (status == engine::SignInStatus::Success) {
        SocialUserConnected(true);
        return;
    }
    // Canceled and Failed are treated alike, and neither is announced here: the manual sign-in
    // gives the outcome.
    if (engine::GameServicesPlatform* platform = Platform())
        platform->AuthenticateManually([self = engine::Handle<GameServicesManager>(this)](engine::SignInStatus s) {
            if (self) self->OnManualAuthenticate(s);
        });
}

void GameServicesManager::OnManualAuthenticate(engine::SignInStatus status) {
    VDebug::Log("GameServicesManager - sign-in: ", std::optional<std::string>(StatusName(status)));
    // Told like the silent outcome, so that the settings screen shows a player who signed in here.
    SocialUserConnected(status == engine::SignInStatus::Success);
}

void GameServicesManager::SocialUserConnected(bool success) {
    if (success)
        VDebug::Log("GameServicesManager - signed in to game services");
    else
        VDebug::LogError("GameServicesManager - not signed in to game services");
    EventManager::GameCenterConnectedSuccessfully(success);
}

void GameServicesManager::SignInOrOut() {
    engine::GameServicesPlatform* platform = Platform();
    if (platform && platform->IsSignedIn()) {
        platform->SignOut();
        // Announced directly, not through SocialUserConnected, which would log an error for
        // something the player chose.
        EventManager::GameCenterConnectedSuccessfully(false);
        StoreSignedOut(true);
        return;
    }
    // The mark is cleared before the attempt and does not depend on its result: a sign-in that is
    // then cancelled still leaves "false" stored.
    StoreSignedOut(false);
    if (!platform) {
        SocialUserConnected(false);
        return;
    }
    platform->Activate();
    platform->AuthenticateManually([self = engine::Handle<GameServicesManager>(this)](engine::SignInStatus s) {
        if (self) self->OnManualAuthenticate(s);
    });
}

void GameServicesManager::StoreSignedOut(bool signedOut) {
    // Without a store the state is not kept, but signing in and out goes on.
    if (const PlatformServices* services = PlatformServices::Installed(); services && services->store)
        services->store->SetString(authUserLogoutState, signedOut ? "true" : "false");
}

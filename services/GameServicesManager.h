#pragma once

#include "engine/core/Component.h"
#include "engine/services/GameServicesPlatform.h"

#include <string>

// Signs the player in to the platform's game services at start (silently, then through the
// platform's sign-in screen) and serves the settings screen's sign-in/out button. Every outcome is
// told through EventManager::GameCenterConnectedSuccessfully. The sign-out state is kept as "true" or
// "false" in the preference named by authUserLogoutState.
class GameServicesManager : public engine::Component {
public:
    std::string authUserLogoutState = "game_services_signed_out";

    void Init();
    bool IsSocialUserConnected() const;
    // Signed in: signs out. Signed out: opens the platform's sign-in.
    void SignInOrOut();
    void InitGameServicesPlatform() { LoginToGameServices(); }

    void OnAutoAuthenticate(engine::SignInStatus status);
    void OnManualAuthenticate(engine::SignInStatus status);
    void SocialUserConnected(bool success);

private:
    void LoginToGameServices();
    void StoreSignedOut(bool signedOut);
};

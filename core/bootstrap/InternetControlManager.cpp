#include "core/bootstrap/InternetControlManager.h"

#include "core/bootstrap/PlatformServices.h"
#include "core/events/EventManager.h"
#include "core/text/VDebug.h"
#include "engine/core/CallTrace.h"
#include "engine/platform/Reachability.h"

#include <string>

void InternetControlManager::OnEnable() {
    subscriptions_.Add(EventManager::OnGetInternetStatus, this, &InternetControlManager::EventManager_OnGetInternetStatus);
}

void InternetControlManager::OnDisable() {
    subscriptions_.Clear();
}

void InternetControlManager::Init() { CheckInternetConnection(); }

void InternetControlManager::Tick(float deltaTime) {
    timer += deltaTime;
    if (timer > checkInternetTimer) {
        timer = 0;
        CheckInternetConnection();
    }
}

void InternetControlManager::CheckInternetConnection() {
    engine::CallTrace::Mark("InternetControlManager::CheckInternetConnection");
    const engine::NetworkReachability reachability = PlatformServices::Current().reachability->Current();
    currentInternetStatus = reachability == engine::NetworkReachability::NotReachable ? InternetStatus::NotConnected
                                                                                      : InternetStatus::Connected;
    if (currentInternetStatus == previousInternetStatus) return;
    if (VDebug::IsDebugModeEnable())
        VDebug::Log("InternetControlManager - " + std::string(engine::Name(reachability)));
    EventManager::InternetConnectionStatusChanged(currentInternetStatus);
    previousInternetStatus = currentInternetStatus;
}

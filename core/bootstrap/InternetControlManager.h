#pragma once

#include "core/data/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Subscriptions.h"

// Watches network reachability and announces changes; answers the internet status query.
class InternetControlManager : public engine::Component {
public:
    static constexpr float checkInternetTimer = 5.0f;

    void Init();
    void CheckInternetConnection();
    void Tick(float deltaTime);

    InternetStatus currentInternetStatus = InternetStatus::NotConnected;
    InternetStatus previousInternetStatus = InternetStatus::Connected;
    float timer = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    InternetStatus EventManager_OnGetInternetStatus() { return currentInternetStatus; }

    engine::Subscriptions subscriptions_;
};

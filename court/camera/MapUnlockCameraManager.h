#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscriptions.h"

class Map_SO;

// Decides, as each court scene comes up, whether the court's unlock camera sequence plays: only on
// the first visit of a court reached beyond the one left last. Lives across court switches.
class MapUnlockCameraManager : public engine::Component {
public:
    // The level-up popup waits while the sequence plays; the flag is cleared this long after it starts.
    static constexpr float kUnlockCameraSeconds = 10;

    void OnEnable() override;
    void OnDisable() override;

private:
    void ActiveMapChanged(Map_SO* map);
    void MapLoadCompleted(bool isFirstTime);
    engine::Routine ClearUnlockCameraFlagLater();

    Map_SO* activeMap = nullptr;
    engine::Subscriptions subscriptions_;
};

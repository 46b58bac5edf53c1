#pragma once

#include "ui/shell/buttons/Button_Base.h"
#include "engine/core/Subscriptions.h"

class Map_SO;

// Opens the courts list; its badge announces each court that has newly become affordable while the
// button is enabled.
class OpenCourtsPanel_Button final : public Button_Base {
public:
    // true raises the badge by one; false leaves it.
    void SetActiveNewCourtAvailableNotification(bool active);

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnClick() override;

private:
    void OnNewCourtIsAvailable(Map_SO* map);

    int _lastAvailableCourtIndex = 0;
    engine::Subscriptions subscriptions_;
};

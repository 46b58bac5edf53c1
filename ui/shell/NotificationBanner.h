#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string_view>

namespace engine {
class Text;
}

// A local notification that falls due while the game runs, shown as a banner at the top of the
// window for a few seconds; it takes no presses, so play goes on under it. A newer one replaces it.
class NotificationBanner : public engine::Component {
public:
    static constexpr double kShownSeconds = 5;

    NotificationBanner() : engine::Component(true) {}

    engine::Handle<engine::Text> titleText, bodyText;

    void Show(std::string_view title, std::string_view body);
    bool IsShown() const { return hideAt_ >= 0; }

    void Update() override;

private:
    void SetVisible(bool visible);

    double hideAt_ = -1; // unscaled time; below zero while hidden
};

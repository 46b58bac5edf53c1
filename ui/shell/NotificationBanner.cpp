#include "ui/shell/NotificationBanner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

void NotificationBanner::Show(std::string_view title, std::string_view body) {
    if (engine::Text* text = titleText.Get()) text->SetText(title);
    if (engine::Text* text = bodyText.Get()) text->SetText(body);
    // Unscaled: a paused game (an ad, a popup) must not keep the banner up for ever.
    hideAt_ = engine::Time::unscaledTime() + kShownSeconds;
    SetVisible(true);
}

void NotificationBanner::Update() {
    if (hideAt_ >= 0 && engine::Time::unscaledTime() >= hideAt_) {
        hideAt_ = -1;
        SetVisible(false);
    }
}

void NotificationBanner::SetVisible(bool visible) {
    if (auto* canvas = gameObject().GetComponent<engine::Canvas>()) canvas->SetEnabled(visible);
}

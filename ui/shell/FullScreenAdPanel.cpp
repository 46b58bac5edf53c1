#include "ui/shell/FullScreenAdPanel.h"

#include "engine/core/GameObject.h"
#include "engine/services/SimulatedAdNetwork.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <string>

void FullScreenAdPanel::Update() {
    const bool showing = network && network->Showing() && network->ShowingFormat() != engine::AdFormat::Banner;
    if (showing != screenShown_) Show(showing);
    if (!showing) return;
    if (engine::RectTransform* fill = progressFill.Get()) fill->anchorMax.x = network->Progress();
    WriteCountdown();
}

void FullScreenAdPanel::Show(bool shown) {
    screenShown_ = shown;
    shownSecondsLeft_ = -1;
    if (shown)
        if (engine::Text* text = placementText.Get()) text->SetText(network->ShowingPlacement());
    if (auto* canvas = gameObject().GetComponent<engine::Canvas>()) canvas->SetEnabled(shown);
    if (auto* raycaster = gameObject().GetComponent<engine::GraphicRaycaster>()) raycaster->SetEnabled(shown);
}

void FullScreenAdPanel::WriteCountdown() {
    engine::Text* text = countdownText.Get();
    if (!text) return;
    const float left = (1 - network->Progress()) * network->AdSeconds();
    const int seconds = static_cast<int>(std::ceil(left));
    if (seconds == shownSecondsLeft_) return; // rewritten once a second, not every frame
    shownSecondsLeft_ = seconds;
    const bool rewarded = network->ShowingFormat() == engine::AdFormat::Rewarded;
    if (seconds > 0) {
        text->SetTerm(rewarded ? "AD_REWARD_IN" : "AD_ENDS_IN");
        text->SetParameter("0", std::to_string(seconds));
    } else {
        text->SetTerm(rewarded ? "AD_REWARD_EARNED" : "AD_ENDED");
    }
}

void FullScreenAdPanel::Close() {
    if (network && screenShown_) network->Close();
}

/*
 * Connects one tab with the page's scroll position. A tap only finds the tab's index and asks the
 * controller to open it; the controller then calls SetToggle on its tabs, and the opened one moves
 * the page. Taps and jumps do nothing until Init has set the controller.
 */
#include "store/page/AnchorToggle.h"

#include "core/analytics/GameAnalytics.h"
#include "core/data/GameContstansHolder_SO.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "store/page/PageAnchorController.h"

float AnchorToggle::targetYPosition() const {
    // A header below the top has a negative y, hence the minus sign: y = -500 gives -35 + 500 =
    // 465.
    const engine::RectTransform* header = targetSectionRect.Get();
    return -kHeaderTopOffset - (header ? header->anchoredPosition.y : 0);
}

void AnchorToggle::Init(PageAnchorController& controller) {
    pageAnchorController = &controller;
    if (!toggle) toggle = gameObject().GetComponent<engine::Toggle>();
}

void AnchorToggle::SetToggle(bool isOn, bool isSetScrollPosition, bool isCashSection) {
    _isSetScrollPosition = isSetScrollPosition;
    // The page moves before the toggle switches, so whatever reacts to the toggle finds the page
    // in place.
    if (isSetScrollPosition && pageAnchorController)
        pageAnchorController->GoToYPosition(isCashSection ? pageAnchorController->CashSectionYPosition() : targetYPosition());
    if (engine::Toggle* t = toggle.Get()) t->SetIsOn(isOn);
}

void AnchorToggle::SetLabelActive(bool active) {
    const auto& constants = GameContstansHolder_SO::Instance();
    if (engine::Text* label = text.Get())
        label->color = active ? constants.ActiveToggleTabTextColor() : constants.DeactiveToggleTabTextColor();
}

void AnchorToggle::StartListening() {
    engine::Toggle* t = toggle.Get();
    // A non-zero id means a listener is registered; a second one would report each click twice.
    if (!t || listenerId_) return;
    listenerId_ = t->onValueChanged.AddListener([this](bool isOn) { OnToggleValueChanged(isOn); });
}

void AnchorToggle::StopListening() {
    if (engine::Toggle* t = toggle.Get(); t && listenerId_) t->onValueChanged.RemoveListener(listenerId_);
    // Reset even if the toggle is gone, so that StartListening can register again.
    listenerId_ = 0;
}

void AnchorToggle::OnPointerClick(engine::PointerEventData&) {
    if (!pageAnchorController) return;
    // The controller knows its tabs by index, and opening through it also turns the other tabs
    // off.
    for (std::size_t i = 0; i < pageAnchorController->anchorToggles.size(); ++i)
        if (pageAnchorController->anchorToggles[i].Get() == this) pageAnchorController->OpenToggle(static_cast<int>(i), true);
}

void AnchorToggle::OnToggleValueChanged(bool isOn) {
    SetLabelActive(isOn);
    // Turning off only recolours the label. The click is reported by the tab that turns on, chosen
    // by its object's name; other names report nothing.
    if (!isOn) return;
    const std::string& name = gameObject().name();
    if (name == "Offers Toggle")
        GameAnalytics::Current().LogButtonClick(ButtonClickType::Offers);
    else if (name == "Currencies Toggle")
        GameAnalytics::Current().LogButtonClick(ButtonClickType::Currencies);
    else if (name == "Misc Toggle")
        GameAnalytics::Current().LogButtonClick(ButtonClickType::Misc);
}

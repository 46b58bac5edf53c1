/*
 * Keeps the page's scroll position and its section tabs in step, in both directions. OpenToggle
 * selects a tab and can move the page through the tab's SetToggle, which calls GoToYPosition; a
 * scroll runs the other way, through SectionAt to OpenToggle without a jump. Both paths share
 * _lastRectValue, the last scroll position dealt with. InitOnce must come first, because
 * OpenToggle ignores calls before it.
 */
#include "store/page/PageAnchorController.h"

#include "core/data/GameEnums.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "store/page/AnchorToggle.h"

#include <algorithm>
#include <cmath>

int PageAnchorController::SectionAt(float y, const std::array<float, 4>& targets) {
    // Tested from the page's end upward, so the targets must grow in section order. With Offers at
    // 400, Currencies at 900 and Misc far below, y = 650 gives Offers. The last section already
    // counts kLastSectionLead before its target.
    if (y >= targets[Misc] - kLastSectionLead) return Misc;
    if (y >= targets[Currencies]) return Currencies;
    if (y >= targets[Offers]) return Offers;
    return Packs;
}

void PageAnchorController::InitOnce() {
    // Each tab needs its controller before isInit lets OpenToggle through, since jumps go back
    // through that pointer.
    for (auto& tab : anchorToggles)
        if (AnchorToggle* t = tab.Get()) t->Init(*this);
    isInit = true;
    // The builder sets the scroll view after the component was enabled.
    if (isActiveAndEnabled()) OnEnable();
}

void PageAnchorController::OpenToggle(int orderId, bool isSetScrollPosition, bool isCashSection) {
    if (!isInit || orderId < 0 || orderId >= static_cast<int>(anchorToggles.size())) return;
    selected_ = orderId;
    for (int i = 0; i < static_cast<int>(anchorToggles.size()); ++i) {
        AnchorToggle* tab = anchorToggles[static_cast<std::size_t>(i)].Get();
        if (!tab) continue;
        // The tabs are one group: the others go off, as one toggle of a group turning on does.
        if (i == orderId) tab->SetToggle(true, isSetScrollPosition, isCashSection);
        else tab->SetToggle(false, false, false);
        // Set directly because the toggle's own listener colours the label only while the tabs are
        // listening.
        tab->SetLabelActive(i == orderId);
    }
}

void PageAnchorController::OpenCurrenciesToggle(bool isSetScrollPosition, CurrencyType currency) {
    // Only Cash jumps to the cash part; another currency goes to the section's header.
    OpenToggle(Currencies, isSetScrollPosition, currency == CurrencyType::Cash);
}

float PageAnchorController::CashSectionYPosition() const {
    // Without the currencies tab the answer is the top of the page.
    if (anchorToggles.size() <= Currencies || !anchorToggles[Currencies]) return 0;
    return anchorToggles[Currencies]->targetYPosition() + cashSectionOffset;
}

void PageAnchorController::GoToYPosition(float y) {
    engine::RectTransform* content = pageContentRect.Get();
    if (!content) return;
    // A section near the page's end cannot reach the top: the page stops at its last screen.
    if (const engine::ScrollRect* scroll = scrollRect.Get()) {
        const engine::RectTransform* view = scroll->viewport ? scroll->viewport.Get()
                                                             : scroll->gameObject().GetComponent<engine::RectTransform>();
        // Content 3000 high in a view of 1000 stops at 2000. The inner max covers content shorter
        // than the view: a negative upper bound would break clamp's precondition.
        if (view) y = std::clamp(y, 0.0f, std::max(0.0f, content->size().y - view->size().y));
    }
    positionToSet = {content->anchoredPosition.x, y};
    content->anchoredPosition = positionToSet;
    // Remembers where the jump ended, so the scroll event it causes counts as jitter. Otherwise a
    // section that stops short of the top could lose its tab to the one before it.
    if (const engine::ScrollRect* scroll = scrollRect.Get()) _lastRectValue = scroll->normalizedPosition().y;
}

void PageAnchorController::StartListening() {
    for (auto& tab : anchorToggles)
        if (AnchorToggle* t = tab.Get()) t->StartListening();
}

void PageAnchorController::StopListening() {
    for (auto& tab : anchorToggles)
        if (AnchorToggle* t = tab.Get()) t->StopListening();
}

void PageAnchorController::OnEnable() {
    engine::ScrollRect* scroll = scrollRect.Get();
    // InitOnce may call this after the component was already enabled; the id check keeps it to one
    // listener.
    if (!scroll || scrollListenerId_) return;
    scrollListenerId_ = scroll->onValueChanged.AddListener([this](engine::Vector2 v) { OnScrollValueChanged(v); });
}

void PageAnchorController::OnDisable() {
    if (engine::ScrollRect* scroll = scrollRect.Get(); scroll && scrollListenerId_)
        scroll->onValueChanged.RemoveListener(scrollListenerId_);
    // Cleared even if the scroll view is gone, so a later OnEnable can register again.
    scrollListenerId_ = 0;
}

void PageAnchorController::OnScrollValueChanged(engine::Vector2 normalized) {
    // Compares with the last position dealt with, not the last event, so slow small moves add up
    // until they count.
    if (std::fabs(normalized.y - _lastRectValue) < kScrollJitter) return;
    _lastRectValue = normalized.y;
    const engine::RectTransform* content = pageContentRect.Get();
    if (!content || anchorToggles.size() < 4) return;
    std::array<float, 4> targets{};
    // Read anew for each scroll, so headers that have moved are found at their current place.
    for (std::size_t i = 0; i < 4; ++i) targets[i] = anchorToggles[i] ? anchorToggles[i]->targetYPosition() : 0;
    // No jump here: it would pull the page to the header while the player is scrolling.
    OpenToggle(SectionAt(content->anchoredPosition.y, targets), false);
}

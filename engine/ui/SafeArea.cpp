#include "engine/ui/SafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void SafeArea::Update() {
    if (Screen::safeArea() != appliedArea_ || Screen::width() != appliedWidth_ || Screen::height() != appliedHeight_)
        Apply();
}

void SafeArea::Apply() {
    appliedArea_ = Screen::safeArea();
    appliedWidth_ = Screen::width();
    appliedHeight_ = Screen::height();
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt || appliedWidth_ <= 0 || appliedHeight_ <= 0) return;
    const float w = static_cast<float>(appliedWidth_), h = static_cast<float>(appliedHeight_);
    rt->anchorMin = {appliedArea_.x / w, appliedArea_.y / h};
    rt->anchorMax = {(appliedArea_.x + appliedArea_.width) / w, (appliedArea_.y + appliedArea_.height) / h};
    rt->sizeDelta = {};
    rt->anchoredPosition = {};
}

} // namespace engine

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEvents.h"

#include <cstdint>

namespace engine {
class RectTransform;
class Text;
class Toggle;
} // namespace engine
class PageAnchorController;

// One section tab of the store page. A tap scrolls the page to its section; while the page listens,
// the toggle's changes colour the label and report the section's click.
class AnchorToggle : public engine::Component, public engine::PointerClickHandler {
public:
    static constexpr float kHeaderTopOffset = 35;

    engine::Handle<engine::RectTransform> targetSectionRect; // the section's header
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Toggle> toggle;
    PageAnchorController* pageAnchorController = nullptr;

    // The page's position that brings the header to the top.
    float targetYPosition() const;

    void Init(PageAnchorController& controller);
    // isOn with a jump to the section first when isSetScrollPosition; isCashSection jumps to the
    // cash part of the currencies section.
    void SetToggle(bool isOn, bool isSetScrollPosition, bool isCashSection);
    void SetLabelActive(bool active);
    void StartListening();
    void StopListening();

    void OnPointerClick(engine::PointerEventData& data) override;

private:
    void OnToggleValueChanged(bool isOn);

    bool _isSetScrollPosition = false;
    std::uint32_t listenerId_ = 0;
};

#pragma once

#include "engine/ui/ControlEvent.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Raises onClick when pressed and released over it while interactable.
class Button : public Selectable, public PointerClickHandler {
public:
    ControlEvent<> onClick;

    void OnPointerClick(PointerEventData& data) override;
};

} // namespace engine

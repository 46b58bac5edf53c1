#include "court/CourtInput.h"

#include "core/bootstrap/ReferenceManager.h"
#include "court/HoldManager.h"
#include "court/PinchManager.h"
#include "court/TapManager.h"

void ConnectCourtInput(ReferenceManager& refs, engine::input::InputSystem& input) {
    refs.TapManager().SetInputSystem(input);
    refs.HoldManager().SetInputSystem(input);
    refs.PinchManager().SetInputSystem(input);
}

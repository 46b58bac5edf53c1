/*
 * Gives the three managers the same input system ahead of their InitAwake, which is where they
 * connect to it.
 */
#include "court/input/CourtInput.h"

#include "core/bootstrap/ReferenceManager.h"
#include "court/input/HoldManager.h"
#include "court/input/PinchManager.h"
#include "court/input/TapManager.h"

void ConnectCourtInput(ReferenceManager& refs, engine::input::InputSystem& input) {
    refs.TapManager().SetInputSystem(input);
    refs.HoldManager().SetInputSystem(input);
    refs.PinchManager().SetInputSystem(input);
}

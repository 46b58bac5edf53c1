#pragma once

namespace engine::input {
class InputSystem;
}

class ReferenceManager;

// Hands the host's input system to the court's tap, hold and pinch managers; call it once, before
// GameManager::Initialize brings them up.
void ConnectCourtInput(ReferenceManager& refs, engine::input::InputSystem& input);

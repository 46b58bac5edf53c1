#pragma once

namespace engine {
class GameObject;
}
class UnlockSlotPopUp;

// Builds the slot purchase popup: a card over the dimmed court with the slot's header, its price,
// and the buy and cancel buttons.
namespace UnlockSlotPopUpBuilder {
UnlockSlotPopUp& Build(engine::GameObject& uiRoot);
}

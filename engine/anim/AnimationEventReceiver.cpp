#include "engine/anim/AnimationEventReceiver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <stdexcept>

namespace engine::anim {

void AnimationEventReceiver::RegisterAnimationEvent(std::string operation, std::function<void()> call) {
    if (HasAnimationEvent(operation))
        throw std::logic_error("animation event operation \"" + operation + "\" is registered twice");
    operations_.emplace_back(std::move(operation), std::move(call));
}

bool AnimationEventReceiver::HasAnimationEvent(std::string_view operation) const {
    for (const auto& [name, call] : operations_)
        if (name == operation) return true;
    return false;
}

bool AnimationEventReceiver::ReceiveAnimationEvent(std::string_view operation) {
    for (const auto& [name, call] : operations_)
        if (name == operation) {
            call();
            return true;
        }
    return false;
}

int AnimationEventReceiver::Dispatch(GameObject& object, std::string_view operation) {
    const Handle<GameObject> alive = &object;
    int received = 0;
    for (std::size_t i = 0; alive && i < object.components().size(); ++i) {
        auto* receiver = dynamic_cast<AnimationEventReceiver*>(object.components()[i].get());
        if (receiver && receiver->ReceiveAnimationEvent(operation)) ++received;
    }
    return received;
}

} // namespace engine::anim

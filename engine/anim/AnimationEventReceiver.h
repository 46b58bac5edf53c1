#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
}

namespace engine::anim {

// A component that clip events and timeline signals can call by name. It registers its named
// operations (usually in its constructor); an animator or director then calls every receiver on
// the target object that knows the name.
class AnimationEventReceiver {
public:
    // Runs the named operation; false when this receiver has none by that name.
    bool ReceiveAnimationEvent(std::string_view operation);
    bool HasAnimationEvent(std::string_view operation) const;

    // Calls the named operation on every receiver among the object's components and returns how
    // many ran it. A callback that destroys the object ends the walk; components it adds are reached.
    static int Dispatch(GameObject& object, std::string_view operation);

protected:
    AnimationEventReceiver() = default;
    ~AnimationEventReceiver() = default;

    void RegisterAnimationEvent(std::string operation, std::function<void()> call);

private:
    std::vector<std::pair<std::string, std::function<void()>>> operations_;
};

} // namespace engine::anim

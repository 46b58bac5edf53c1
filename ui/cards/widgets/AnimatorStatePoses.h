#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine::tween {
class Tween;
}

// Shows an animator's states on UI nodes: as a state begins, its pose runs (usually a few tweens
// of position, scale and alpha). The pose of the state before is cut where it stands.
class AnimatorStatePoses : public engine::Component {
public:
    using Pose = std::function<void(AnimatorStatePoses& poses)>;

    engine::Handle<engine::anim::Animator> animator;
    std::map<std::string, Pose, std::less<>> poses;

    // Follows this animator from now on (also when set after the component was enabled).
    void Follow(engine::anim::Animator& source);
    void OnEnable() override;
    void OnDisable() override;
    // Keeps a tween of the running pose, to be cut when the next pose runs.
    engine::tween::Tween& Keep(engine::tween::Tween& tween);
    void CutRunningPose();

private:
    void OnStateEnter(const engine::anim::AnimatorState& state);

    engine::Subscriptions subscriptions_;
    std::vector<std::weak_ptr<engine::tween::Tween>> running_;
};

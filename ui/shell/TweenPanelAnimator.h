#pragma once

#include "ui/shell/PanelAnimator.h"
#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenRunner.h"

#include <string>
#include <vector>

// A panel animator made of tween clips on its own node: fades of the node's canvas group and
// scales of the node. Each clip starts from its first value, runs on real frame time (a panel
// keeps its pace whatever the game's time scale) and raises its end event when it finishes.
class TweenPanelAnimator : public engine::Component, public PanelAnimator {
public:
    enum class Property { Alpha, Scale };

    struct Clip {
        std::string trigger;
        Property property = Property::Alpha;
        float from = 0;
        float to = 1;
        float duration = 0.25f;
        engine::tween::Ease ease = engine::tween::Ease::OutQuad;
        std::string endEvent; // empty: none
    };

    TweenPanelAnimator() : Component(/*receivesUpdate=*/true) {}

    std::vector<Clip> clips;
    // Played whenever the animator is switched on (a popup's entrance); empty for none.
    std::string entryTrigger;

    void SetAnimatorEnabled(bool on) override;
    void SetTrigger(std::string_view trigger) override;
    bool IsPlaying() const { return playing_.IsActive(); }

    void Update() override;
    void OnDestroy() override { runner_.KillAll(); }

private:
    void Play(const Clip& clip);
    void SetValue(Property property, float value);
    float Value(Property property) const;

    bool animatorEnabled_ = false;
    engine::tween::TweenRunner runner_;
    engine::tween::TweenHandle playing_;
};

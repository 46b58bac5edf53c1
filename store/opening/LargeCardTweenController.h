#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

class Card_Base_SO;
class CountTween;
class LargePlayerCardWithImageVisualSetter;
class PlayerCardStar3DUI;
class UnlockFillBackgroundForPlayer_SpriteMask;
namespace engine::tween {
class Sequence;
}

// The count animation of a large card in a pack opening: the copies owned before, the copies that
// came, the bar filling towards the next star, the unlock and the star-up readiness, in a fixed
// order of delays on real time.
class LargeCardTweenController : public engine::Component {
public:
    engine::Handle<engine::anim::Animator> animator;
    engine::Handle<PlayerCardStar3DUI> starUI;
    engine::Handle<UnlockFillBackgroundForPlayer_SpriteMask> fillBackground;
    engine::Handle<engine::GameObject> countTweenObject; // holds the authored count tweens
    engine::Handle<CountTween> currentCountTextTween;
    engine::Handle<engine::Text> currentCountText, newCountText;
    engine::Handle<engine::GameObject> existingnewCardCountGOS;

    void OnEnable() override;
    void OnDisable() override;
    void PlayLargeCardCountTweenHandler(Card_Base_SO* card, bool isPlayerCard);
    void CardCountTweenPlay();

    bool IsPlaying() const;

private:
    void PreCount(Card_Base_SO& card, bool isPlayerCard);
    void BuildSequence(Card_Base_SO& card);
    void OnCountTweenComplete();
    void OnTextTweenComplete();
    void ShowOwned(int count);

    bool _isPlayerCard = false;
    int _newCards = 0;
    Card_Base_SO* _card = nullptr;
    std::vector<engine::Handle<CountTween>> _cardCountTweens;
    engine::Handle<LargePlayerCardWithImageVisualSetter> _largePlayerCardWithImageVisualSetter;
    std::weak_ptr<engine::tween::Sequence> sequence;
    int _count = 0;
    std::string text_;
    engine::Subscriptions subscriptions_;
};

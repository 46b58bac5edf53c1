/*
 * Maps the names in animation clips to member functions and carries each event one step further.
 * Shot phases and the ball release go to playerInCourt for whichever figure plays the clip, while
 * the four sound events pass IsActivePlayer first, so only the figure the user controls is heard.
 * With playerInCourt unset both kinds do nothing.
 */
#include "court/figures/PlayerAnimationEventController.h"

#include "court/figures/FigureSounds.h"
#include "court/figures/Player_InCourt.h"
#include "engine/core/GameObject.h"

#include <array>
#include <utility>

bool PlayerAnimationEventController::OnAnimationEvent(std::string_view name) {
    using Operation = void (PlayerAnimationEventController::*)();
    // The size is written out by hand. An eleventh entry does not compile until the 10 is raised;
    // removing an entry without lowering it leaves a last pair with an empty name and a null
    // operation, which an event with an empty name would match.
    static constexpr std::array<std::pair<std::string_view, Operation>, 10> kEvents = {{
        {"OnIdleStarted", &PlayerAnimationEventController::OnIdleStarted},
        {"OnTiredIdleStarted", &PlayerAnimationEventController::OnTiredIdleStarted},
        {"OnBounceIdleStarted", &PlayerAnimationEventController::OnBounceIdleStarted},
        {"OnShootStarted", &PlayerAnimationEventController::OnShootStarted},
        {"OnFastShootStarted", &PlayerAnimationEventController::OnFastShootStarted},
        {"OnThrowBall", &PlayerAnimationEventController::OnThrowBall},
        {"OnBallHitGroundFromAnimation", &PlayerAnimationEventController::OnBallHitGroundFromAnimation},
        {"OnGroundTouch", &PlayerAnimationEventController::OnGroundTouch},
        {"OnGroundTouchBreath", &PlayerAnimationEventController::OnGroundTouchBreath},
        {"OnShootHandSound", &PlayerAnimationEventController::OnShootHandSound},
    }};
    for (const auto& [eventName, operation] : kEvents)
        if (eventName == name) {
            (this->*operation)();
            // True means the name was known, not that something happened: OnThrowBall without a
            // playerInCourt still gives true.
            return true;
        }
    return false;
}

void PlayerAnimationEventController::OnIdleStarted() {
    if (playerInCourt) playerInCourt->OnIdleStarted();
}
void PlayerAnimationEventController::OnTiredIdleStarted() {
    if (playerInCourt) playerInCourt->OnTiredIdleStarted();
}
void PlayerAnimationEventController::OnBounceIdleStarted() {
    if (playerInCourt) playerInCourt->OnBounceIdleStarted();
}
void PlayerAnimationEventController::OnShootStarted() {
    if (playerInCourt) playerInCourt->OnShootStarted();
}
void PlayerAnimationEventController::OnFastShootStarted() {
    if (playerInCourt) playerInCourt->OnFastShootStarted();
}
void PlayerAnimationEventController::OnThrowBall() {
    if (playerInCourt) playerInCourt->OnThrowBall();
}

// The null check comes first, so a model without a linked figure counts as inactive and stays
// silent.
bool PlayerAnimationEventController::IsActivePlayer() const { return playerInCourt && playerInCourt->IsActivePlayer(); }

// The position passed on is that of this component's own object.
void PlayerAnimationEventController::OnBallHitGroundFromAnimation() {
    if (IsActivePlayer()) FigureSounds::Current().BallHitGroundFromAnimation(gameObject().WorldPosition());
}

void PlayerAnimationEventController::OnGroundTouch() {
    if (IsActivePlayer())
        FigureSounds::Current().PlayPlayerSound(FigureSounds::Sound::Player_Ground_Touch_Beton, gameObject().WorldPosition());
}

void PlayerAnimationEventController::OnGroundTouchBreath() {
    if (IsActivePlayer())
        FigureSounds::Current().PlayPlayerSound(FigureSounds::Sound::Player_Ground_Touch_Breath, gameObject().WorldPosition());
}

void PlayerAnimationEventController::OnShootHandSound() {
    if (IsActivePlayer())
        FigureSounds::Current().PlayPlayerSound(FigureSounds::Sound::Player_Shoot_Hand, gameObject().WorldPosition());
}

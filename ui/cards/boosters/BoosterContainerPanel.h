#pragma once

#include "core/data/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/shell/buttons/Booster_Button.h"

#include <memory>

class AsyncImageSpriteSetter;
class BoosterTimer;
class Booster_Button;
class Card_Booster_SO;
class CounterTimeTextSetter;
class ReferenceManager;
class SkipBoosterCooldown_Button;

// Whether a booster runs or cools down, by the timers its category keeps.
namespace BoosterStates {
// The first active timer of the card among the timers of its category (the global ones, the shown
// court's or the active player's); with unexpiredOnly, only one that has not run out.
std::shared_ptr<BoosterTimer> ActiveTimer(const Card_Booster_SO& booster, bool unexpiredOnly);
bool IsRunning(const Card_Booster_SO& booster);
bool IsCoolingDown(const Card_Booster_SO& booster);
} // namespace BoosterStates

// One row of the boosters list: the booster's name, type, description and owned count, its
// running countdown and bar, and a use button, a skip-cooldown button or neither.
class BoosterContainerPanel : public engine::Component, public IBoosterRow {
public:
    engine::Handle<engine::Text> boosterNameText, boosterTypeText, activeText, infoText, cardCountText;
    engine::Handle<CounterTimeTextSetter> boosterTimerTextSetter, cooldownCountTextSetter;
    engine::Handle<engine::Image> boosterBackgroundImage, activeTextBackgroundImage;
    engine::Handle<AsyncImageSpriteSetter> boosterImage; // the booster's picture, loaded by address
    engine::Handle<engine::Slider> boosterTimerSlider;
    engine::Handle<engine::Image> sliderFill;
    engine::Handle<Booster_Button> useBoosterButton;
    engine::Handle<SkipBoosterCooldown_Button> skipBoosterCooldownButton;
    engine::Handle<engine::GameObject> cooldownCounterBackground;

    void Init(Card_Booster_SO& booster, ReferenceManager& referenceManager);
    void OnDisable() override { subscriptions_.Clear(); }
    void Tick(float deltaTime);
    void OnBoosterStarted() override;
    void OnClickShowBoosterDetailsFromHiddenButton();

    Card_Booster_SO* Booster() const { return booster; }
    bool isBoosterDetailsClickEnabled() const { return _isBoosterDetailsClickEnabled; }

private:
    void SetState();
    void SetCountText();
    void SetBar();

    Card_Booster_SO* booster = nullptr;
    ReferenceManager* referenceManager = nullptr;
    std::shared_ptr<BoosterTimer> boosterTimer, cooldownTimer;
    bool _isBoosterDetailsClickEnabled = true;
    engine::Subscriptions subscriptions_;
};

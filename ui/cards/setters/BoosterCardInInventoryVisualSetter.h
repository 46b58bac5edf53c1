/*
 * Declares a booster card setter that adds an owned or locked look and a timer layout to the
 * inherited drawing. UpdateBoosterTimers picks the layout, and Tick repeats that choice for the
 * card last set.
 */
#pragma once

#include "ui/cards/setters/BoosterCardWithImageVisualSetter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"

#include <memory>
#include <vector>

class BoosterTimer;
class CounterTimeTextSetter;

// The small booster card of the inventory grid: grey until owned, and the running or cooldown
// countdown of its booster.
class BoosterCardInInventoryVisualSetter : public BoosterCardWithImageVisualSetter {
public:
    std::vector<engine::Handle<engine::GameObject>> timerObjects;
    // The counterpart of timerObjects: one list is switched on whenever the other is switched off.
    std::vector<engine::Handle<engine::GameObject>> withouttimerObjects;
    engine::Handle<engine::Text> timerStateLocalize; // "ACTIVE" or "COOLDOWN"
    engine::Handle<CounterTimeTextSetter> timerTextSetter;
    engine::Handle<engine::Image> timerBG;
    engine::Color activeColor{0.2f, 0.8f, 0.3f, 1};
    engine::Color cooldownColor{0.9f, 0.3f, 0.2f, 1};
    // Replaces the rarity colour of the name while the owned count is zero.
    engine::Color nameTextColorForGrayedOut{0.5f, 0.5f, 0.5f, 1};
    std::unique_ptr<SpriteSetterAdapter> cardCountBG;
    std::unique_ptr<SpriteSetterAdapter> bonusBG;
    engine::Handle<engine::Image> boosterTextureImage;

    void SetCardName(Card_Base_SO& card) override;
    void SetCardSprite(Card_Base_SO& card) override;
    void SetBackground(Card_Base_SO& card) override;
    // Not among the steps SetBasicCardProperties runs, so it needs its own call once the card is
    // set.
    void SetOtherBackgrounds();
    void UpdateBoosterTimers(Card_Booster_SO& booster);
    // The timer state and the countdown text.
    virtual void Tick(float deltaTime);

    // Null until a first timer is shown; after that it is the last one bound, even while the timer
    // objects are hidden.
    const BoosterTimer* ShownTimer() const { return boosterTimer_.get(); }

private:
    bool Owned() const;
    void ShowTimer(const std::shared_ptr<BoosterTimer>& timer, const char* state, engine::Color color);
    void ShowTimerObjects(bool timer);

    std::shared_ptr<BoosterTimer> boosterTimer_;
};

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <memory>

class BoosterCardWithImageController;
class BoosterTimer;
class Card_Booster_SO;
class CounterTimeTextSetter;
class ReferenceManager;
namespace engine {
class GameObject;
}

// The body of the booster detail screen: the large card, the booster's type and its description
// with its times, over a background in the booster's rarity.
class BoosterDetailPanelControllerBase : public engine::Component {
public:
    engine::Handle<engine::Text> boosterTypeText, boosterDetailsText;
    engine::Handle<BoosterCardWithImageController> boosterCardWithImageController;

    virtual void Init(ReferenceManager& referenceManager, Card_Booster_SO& booster);
    // Hides the card and lets go of the booster's view and the background.
    virtual void Disable();
    void SetBackgroundColor(const Card_Booster_SO& booster);

    Card_Booster_SO* Booster() const { return booster; }

protected:
    Card_Booster_SO* booster = nullptr;
    ReferenceManager* referenceManager = nullptr;
};

// Shown from a pack opening: the card and its texts only.
class BoosterDetailPanelInPackOpeningController final : public BoosterDetailPanelControllerBase {};

// Shown from the inventory: use the booster, skip its cooldown or find more copies, with its
// active and cooldown countdowns, refreshed once a second while the screen is open.
class BoosterDetailPanelInInventoryController final : public BoosterDetailPanelControllerBase {
public:
    engine::Handle<engine::GameObject> useBoosterPanel, skipCooldownPanel;
    engine::Handle<engine::Button> whereToGetThisCardButton, useBoosterButton, skipCooldownButton;
    engine::Handle<CounterTimeTextSetter> skipCooldownTimerTextSetter, activeTimerTextSetter;
    engine::Handle<engine::Slider> activeTimerSlider;
    engine::Handle<engine::Text> boosterStateLocalize;
    engine::Handle<engine::GameObject> boosterStateIndicator;

    void Init(ReferenceManager& referenceManager, Card_Booster_SO& booster) override;
    void Disable() override;
    void Tick(float deltaTime);

    void OnClickUse();
    void OnClickWhereToGet();
    void OnClickSkipCooldown();

    bool IsControllerEnabled() const { return isControllerEnabled; }

private:
    void SetBoosterBottomPanel(const Card_Booster_SO& card);
    void SetBoosterActivePanel(const Card_Booster_SO& card);
    void ShowSlider(bool shown);

    bool isControllerEnabled = false;
    std::shared_ptr<BoosterTimer> cooldownTimer, activeTimer;
    bool sliderActive = true;
    float updateTime = 0;
};

#pragma once

#include "core/data/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/shell/buttons/IPlayerStatRow.h"

#include <memory>

class Card_Player_SO;
class IntVariable;
class PlayerUpgradeStatsController;
class ReferenceManager;
class StatUpgradeButton;
namespace engine::tween {
class Tween;
}

// The glint that runs along a stat row's bar after an upgrade, and the glow of a level roll-over.
class StatUpgradeEffectController : public engine::Component {
public:
    static constexpr float GlowSeconds = 0.6f;

    engine::Handle<engine::RectTransform> statUpgradeParticle; // anchored along the bar
    engine::Handle<engine::GameObject> levelUpGlow;

    // Places the glint at x (a share of the bar) at once, or moves it there over 0.5 s.
    void PlaceParticle(float x);
    void PlayParticle(float x);
    void ShowLevelUpGlow();
    void OnTweenAnimationComplete();

    bool IsGlowShown() const { return levelUpGlow && levelUpGlow->activeSelf(); }
};

// The final amount of one stat with its perk and booster marks ("12.5 K", "1.25/s", "62.0%").
class FinalPlayerStatAmountUI : public engine::Component {
public:
    engine::Handle<engine::Text> amountText;
    double currentAmount = 0, lastAmount = 0;

    void Init(StatType statType, const Card_Player_SO& player);
};

// One stat row of the player upgrade panel: its level, its sub-level bar, its final amount and its
// upgrade button. The button drives it through IPlayerStatRow; the effects of an upgrade go to the
// row of the stat that advanced, through the controller.
class PlayerStatHolder : public engine::Component, public IPlayerStatRow {
public:
    static constexpr float BarTweenSeconds = 0.5f;
    static constexpr float ParticleOffset = 0.025f;

    StatType statType = StatType::MONEY_PER_BASKET;
    engine::Handle<engine::Text> levelText;
    engine::Handle<FinalPlayerStatAmountUI> finalPlayerStatAmountUI;
    engine::Handle<engine::Slider> subLevelSlider;
    engine::Handle<engine::Image> subLevelFill; // drawn at the slider's share
    engine::Handle<StatUpgradeButton> upgradeButton;
    engine::Handle<StatUpgradeEffectController> playerUpgradePanelParticleController;

    StatUpgradeEffectController* UpgradePanelParticleController() const { return playerUpgradePanelParticleController.Get(); }
    int upgradeCount = 1;

    void Init(PlayerUpgradeStatsController& controller, ReferenceManager& referenceManager, Card_Player_SO& player,
              bool isOpenedFromInventoryPanel);
    void SetAmountText();
    void PlayOwnParticle();
    void ShowOwnLevelUpEffect();

    // IPlayerStatRow
    int UpgradeCount() const override { return upgradeCount; }
    void ShowLevelUpEffect(StatType stat) override;
    void PlayParticle(StatType stat) override;
    void UpdateValues() override;
    void SetTexts() override;
    void SetSlider() override;

    // Where the glint stands for a sub-level on a bar of range subLevels: a stat at sub-level 1
    // (an empty bar) has its glint at 1 / range + 0.025.
    static float ParticleAnchorAt(int subLevel, int subLevels);
    // The bar's target: empty below sub-level 2.
    static float BarValueAt(int subLevel) { return subLevel < 2 ? 0.0f : static_cast<float>(subLevel); }

private:
    void SetBar(float value);

    PlayerUpgradeStatsController* _playerUpgradeStatsController = nullptr;
    ReferenceManager* referenceManager = nullptr;
    Card_Player_SO* player = nullptr;
    const IntVariable* statLevel = nullptr;
    const IntVariable* statSubLevel = nullptr;
    const IntVariable* statMaxSubLevel = nullptr;
    std::weak_ptr<engine::tween::Tween> barTween_;
    float barTarget_ = -1;
};

/*
 * Runs one stat row of the upgrade panel: level text, sub-level bar, final amount, and the glint
 * and glow that go with an upgrade. Init binds the row to a card and keeps pointers to that card's
 * level variables, so later refreshes read current values without another Init. Methods with Own
 * in their name play the effects of this row; the calls that take a stat go to the controller
 * instead, since the stat that advanced may belong to another row. The tweens test their handles
 * at each step, because the widgets may be gone by then.
 */
#include "ui/cards/players/PlayerStatHolder.h"

#include "core/data/Card_Player_SO.h"
#include "core/text/StringHelper.h"
#include "court/audio/AudioPlayer_SO.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "engine/text/Localization.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/RectTransform.h"
#include "ui/cards/players/PlayerUpgradeStatsController.h"
#include "ui/shell/buttons/StatUpgradeButton.h"

void StatUpgradeEffectController::PlaceParticle(float x) {
    if (engine::RectTransform* glint = statUpgradeParticle.Get()) glint->anchorMin = glint->anchorMax = {x, 0.5f};
}

// Shows the glint and slides it from where it stands now to x, in the same time the bar takes. The
// callbacks hold a copy of the handle, not this controller, so they do not depend on the
// controller still being there.
void StatUpgradeEffectController::PlayParticle(float x) {
    engine::RectTransform* glint = statUpgradeParticle.Get();
    if (!glint) return;
    glint->gameObject().SetActive(true);
    engine::Handle<engine::RectTransform> target = statUpgradeParticle;
    engine::tween::TweenRunner::Default()
        .To<float>([target] { return target ? target->anchorMin.x : 0.0f; },
                   [target](float at) {
                       if (target) target->anchorMin = target->anchorMax = {at, 0.5f};
                   },
                   x, PlayerStatHolder::BarTweenSeconds)
        .SetEase(engine::tween::Ease::OutSine)
        .SetLink(glint->gameObject());
}

void StatUpgradeEffectController::ShowLevelUpGlow() {
    engine::GameObject* glow = levelUpGlow.Get();
    if (!glow) return;
    glow->SetActive(true);
    // The glow may outlive this controller: the call reaches only a controller that is still here.
    engine::tween::TweenRunner::Default()
        .DelayedCall(GlowSeconds,
                     [self = engine::Handle<StatUpgradeEffectController>(this)] {
                         if (self) self->OnTweenAnimationComplete();
                     })
        .SetLink(*glow);
}

void StatUpgradeEffectController::OnTweenAnimationComplete() {
    if (engine::GameObject* glow = levelUpGlow.Get()) glow->SetActive(false);
}

void FinalPlayerStatAmountUI::Init(StatType statType, const Card_Player_SO& player) {
    bool boosted = false;
    // The old amount has to be kept before the next call overwrites currentAmount. Both are
    // updated even when there is no text to write to.
    lastAmount = currentAmount;
    CalculatorHelper_SO::Instance().GetFinalStatAmountAndIsBoosted(player, statType, currentAmount, boosted);
    // The enumerator's number is the index into the card's flag arrays, so reordering StatType
    // would mix up the marks.
    const int index = static_cast<int>(statType);
    const bool perk = player.HasMapPassiveAbility[index] || player.HasPlayerPassiveAbility[index];
    const bool booster = player.HasBoosterBoost[index];
    engine::Text* text = amountText.Get();
    if (!text) return;
    switch (statType) {
    case StatType::MONEY_PER_BASKET: text->SetText(StringHelper::IncomeStatText(currentAmount, perk, booster)); break;
    case StatType::SPEED:
        text->SetText(StringHelper::SpeedStatText(static_cast<float>(currentAmount), perk, booster));
        break;
    case StatType::ACCURACY:
    case StatType::CRITICAL:
        text->SetText(StringHelper::PercentageText(static_cast<float>(currentAmount * 100), perk, booster));
        break;
    }
}

void PlayerStatHolder::Init(PlayerUpgradeStatsController& controller, ReferenceManager& registry, Card_Player_SO& card,
                            bool isOpenedFromInventoryPanel) {
    _playerUpgradeStatsController = &controller;
    referenceManager = &registry;
    player = &card;
    statLevel = card.statLevelsSo.LevelOf(statType);
    statSubLevel = card.statLevelsSo.SubLevelOf(statType);
    statMaxSubLevel = card.statMaxLevelsSo.SubLevelOf(statType);
    // The button is set up before SetTexts, which asks it whether the stat is maxed out.
    if (StatUpgradeButton* button = upgradeButton.Get()) button->Init(*this, card, isOpenedFromInventoryPanel);
    SetTexts();
    SetSlider();
    SetAmountText();
    if (StatUpgradeEffectController* effects = UpgradePanelParticleController())
        effects->PlaceParticle(ParticleAnchorAt(statSubLevel ? statSubLevel->Value() : 0,
                                                statMaxSubLevel ? statMaxSubLevel->Value() : 0));
}

float PlayerStatHolder::ParticleAnchorAt(int subLevel, int subLevels) {
    // An empty range would mean a division by zero, so the glint goes to the start. Otherwise
    // sub-level 3 of 10 gives 0.3 + 0.025 = 0.325.
    if (subLevels <= 0) return ParticleOffset;
    return static_cast<float>(subLevel) / static_cast<float>(subLevels) + ParticleOffset;
}

void PlayerStatHolder::SetAmountText() {
    if (FinalPlayerStatAmountUI* amount = finalPlayerStatAmountUI.Get(); amount && player) amount->Init(statType, *player);
}

void PlayerStatHolder::SetTexts() {
    engine::Text* text = levelText.Get();
    if (!text || !statLevel) return;
    const StatUpgradeButton* button = upgradeButton.Get();
    if (button && button->upgradeAvailableState() == PlayerUpgradeAvailableState::NotAvailableMaxedOut)
        text->SetText(engine::Localization::Default().Translate("MAX"));
    else
        text->SetText(StringHelper::LevelText(statLevel->Value()));
}

void PlayerStatHolder::SetSlider() {
    engine::Slider* slider = subLevelSlider.Get();
    if (!slider || !statSubLevel || !statMaxSubLevel) return;
    slider->SetRange(0, static_cast<float>(statMaxSubLevel->Value()));
    // On a range of 10, sub-level 1 gives 0 and sub-level 4 gives 4, a bar filled to 0.4.
    const float target = BarValueAt(statSubLevel->Value());
    // The row holds its tween weakly: once the tween is gone, lock gives null and a new one is
    // started.
    auto running = barTween_.lock();
    // A run of upgrade rounds asks for the same bar many times in one frame.
    if (running && running->IsActive() && barTarget_ == target) return;
    // Two tweens on one bar would fight over its value. The new one starts from the slider's
    // present value, so the bar does not jump.
    if (running) running->Kill();
    barTarget_ = target;
    engine::Handle<PlayerStatHolder> self = this;
    auto& tween = engine::tween::TweenRunner::Default()
                      .To<float>([self] { return self && self->subLevelSlider ? self->subLevelSlider->value() : 0.0f; },
                                 [self](float value) {
                                     if (self) self->SetBar(value);
                                 },
                                 target, BarTweenSeconds)
                      .SetEase(engine::tween::Ease::OutSine)
                      .SetLink(gameObject());
    barTween_ = tween.shared_from_this();
}

void PlayerStatHolder::SetBar(float value) {
    engine::Slider* slider = subLevelSlider.Get();
    if (!slider) return;
    // Set without notifying, so the animation does not fire the slider's listeners. The fill comes
    // second because its share is read back from the slider's new value.
    slider->SetValueWithoutNotify(value);
    if (engine::Image* fill = subLevelFill.Get()) fill->SetFillAmount(slider->normalizedValue());
}

void PlayerStatHolder::PlayOwnParticle() {
    StatUpgradeEffectController* effects = UpgradePanelParticleController();
    if (!effects || !statSubLevel || !statMaxSubLevel) return;
    const int subLevel = statSubLevel->Value();
    // Just after a roll-over the sub-level is 1 and the bar is empty, so the glint goes to 0.025;
    // at 4 of 10 it goes to 0.425.
    effects->PlayParticle(ParticleAnchorAt(subLevel > 1 ? subLevel : 0, statMaxSubLevel->Value()));
}

// Asked before each single upgrade: the upgrade about to run rolls the stat over to its next level.
void PlayerStatHolder::ShowOwnLevelUpEffect() {
    // Equality is the test: at 10 of 10 the effect plays, at 9 of 10 it does not. The sound is
    // played even for a row without an effects controller.
    if (!statSubLevel || !statMaxSubLevel || statSubLevel->Value() != statMaxSubLevel->Value()) return;
    if (StatUpgradeEffectController* effects = UpgradePanelParticleController()) effects->ShowLevelUpGlow();
    AudioPlayer_SO::Instance().PlaySound(FxSoundType::Key_Unlock, FxSoundGroup::Click, false);
}

// Passes the stat on to the controller; before Init there is none and nothing happens.
// PlayParticle and UpdateValues work the same way.
void PlayerStatHolder::ShowLevelUpEffect(StatType stat) {
    if (_playerUpgradeStatsController) _playerUpgradeStatsController->ShowLevelUpEffect(stat);
}

void PlayerStatHolder::PlayParticle(StatType stat) {
    if (_playerUpgradeStatsController) _playerUpgradeStatsController->PlayParticle(stat);
}

void PlayerStatHolder::UpdateValues() {
    if (_playerUpgradeStatsController) _playerUpgradeStatsController->UpdateValues();
}

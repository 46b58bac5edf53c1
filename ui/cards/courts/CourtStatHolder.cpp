/*
 * Drives one part's row in the upgrade panel: the level text, the sub-level bar and the upgrade
 * button. Init binds the row to a court and must come first, since the texts and the bar read the
 * values it looks up. Ticks and the disable call are passed on to the button.
 */
#include "ui/cards/courts/CourtStatHolder.h"

#include "core/data/Map_SO.h"
#include "core/text/StringHelper.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenRunner.h"
#include "ui/cards/courts/CourtUpgradePanel.h"
#include "ui/shell/buttons/CourtUpgrade_Button.h"
#include "ui/shell/hud/ScaleTween.h"

void CourtStatHolder::Init(CourtUpgradePanel& panel, Map_SO& court) {
    courtUpgradePanel = &panel;
    map_ = &court;
    // A part outside the three picks no cells, and its row shows nothing.
    statLevel = court.upgradeLevels.GetLevelByUpgradeType(mapUpgradeType);
    statSubLevel = court.upgradeLevels.GetSubLevelByUpgradeType(mapUpgradeType);
    statMaxSubLevel = court.upgradeMaxLevels.GetSubLevelByUpgradeType(mapUpgradeType);
    SetTexts();
    SetSlider();
    if (CourtUpgrade_Button* button = upgradeButton.Get()) button->Init(this, court);
}

void CourtStatHolder::SetTexts() {
    // Comes before the null check, so the court's level is refreshed even when this row has no
    // level of its own.
    if (courtUpgradePanel) courtUpgradePanel->SetCourtLevelText();
    if (!statLevel) return;
    if (engine::Text* level = levelText.Get()) level->SetText(StringHelper::LevelText(statLevel->Value()));
}

// A part at its first sub-level shows an empty bar: the sub-level counts from 1.
void CourtStatHolder::SetSlider() {
    engine::Image* fill = subLevelSlider.Get();
    if (!fill || !statSubLevel || !statMaxSubLevel) return;
    const int range = statMaxSubLevel->Value();
    const int sub = statSubLevel->Value();
    // Sub-level 2 of 5 fills 0.4 of the bar. A range of 0 gives an empty bar and avoids a division
    // by zero.
    const float target = range > 0 && sub >= 2 ? static_cast<float>(sub) / range : 0.0f;
    // Stops the running tween first, so that two don't write the same fill. The new one starts
    // from the fill now shown.
    sliderTween_.Kill();
    engine::Handle<engine::Image> handle(fill);
    sliderTween_ = engine::tween::TweenRunner::Default()
                       .To<float>([handle] { return handle ? handle->fillAmount() : 0.0f; },
                                  [handle](float value) {
                                      if (handle) handle->SetFillAmount(value);
                                  },
                                  target, 0.5f)
                       .SetEase(engine::tween::Ease::OutSine)
                       .SetLink(fill->gameObject());
}

// A short bump of the level text: the stand-in for the upgrade particle.
void CourtStatHolder::PlayParticle() {
    engine::Text* level = levelText.Get();
    if (!level) return;
    // Resets the scale so a bump begun during another still returns to 1.
    level->gameObject().localScale = {1, 1, 1};
    ScaleTween(level->gameObject(), 1.2f, 0.08f).SetLoops(2, engine::tween::LoopType::Yoyo);
}

void CourtStatHolder::Tick(float deltaTime) {
    if (CourtUpgrade_Button* button = upgradeButton.Get()) button->Tick(deltaTime);
}

void CourtStatHolder::InitOnDisable() {
    if (CourtUpgrade_Button* button = upgradeButton.Get()) button->InitOnDisable();
}

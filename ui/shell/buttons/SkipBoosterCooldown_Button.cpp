/*
 * Keeps the first booster it is given, even a null one, and passes it on at each click.
 */
#include "ui/shell/buttons/SkipBoosterCooldown_Button.h"

#include "core/events/UIEventManager.h"

void SkipBoosterCooldown_Button::Init(Card_Booster_SO* booster_) {
    if (isInited) return;
    booster = booster_;
    isInited = true;
}

void SkipBoosterCooldown_Button::OnClick() { UIEventManager::OpenBoosterCooldownSkipPanel(booster); }

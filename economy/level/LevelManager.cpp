#include "economy/level/LevelManager.h"

#include "core/data/EconomyVariables_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/save/SaveManager.h"
#include "engine/core/CallTrace.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

void LevelManager::Init(GlobalVariablesHolder_SO& globalVariables) {
    engine::CallTrace::Mark("LevelManager::Init");
    globals = &globalVariables;
    xpGainedInCurrentLevel = &globalVariables.XPGainedInCurrentLevel;
    xpRequiredForNextLevel = &globalVariables.XPRequiredForNextLevel;
    level = &globalVariables.level;
    fame = &globalVariables.fame;
    // The only provider, also when Init runs again.
    subscriptions_.Clear();
    subscriptions_.Add(EventManager::OnGetPlayerLevel, this, &LevelManager::GetPlayerLevel);
    CalculateXpRequiredForNextLevel();
    SetFameSO(false);
}

void LevelManager::OnDisable() { subscriptions_.Clear(); }

void LevelManager::AddXp(double amount) {
    const double gained = static_cast<double>(globals->doubleXpRewardedMultiplier.Value()) * amount;
    // An endless gain would level up without end.
    if (!std::isfinite(gained)) {
        engine::Log::Error("LevelManager: XP gain " + std::to_string(gained) + " ignored");
        return;
    }
    xpGainedInCurrentLevel->ApplyChange(gained);
    CheckLevelUp();
}

void LevelManager::CalculateXpRequiredForNextLevel() {
    const auto& economy = EconomyVariables_SO::Instance();
    xpRequiredForNextLevel->SetValue(std::pow(static_cast<double>(economy.levelMultiplier), static_cast<double>(level->Value())) *
                                     static_cast<double>(economy.baseXp));
}

void LevelManager::CheckLevelUp() {
    // A requirement of 0 (or less) would be covered forever.
    while (xpRequiredForNextLevel->Value() > 0 && xpGainedInCurrentLevel->Value() >= xpRequiredForNextLevel->Value()) LevelUp();
}

void LevelManager::LevelUp() {
    xpGainedInCurrentLevel->SetValue(std::max(0.0, xpGainedInCurrentLevel->Value() - xpRequiredForNextLevel->Value()));
    level->ApplyChange(1);
    SetFameSO(true);
    CalculateXpRequiredForNextLevel();
    EventManager::LevelIncreased(fame);
}

FameLevel LevelManager::ConvertLevelToFame(int level) {
    const auto& tiers = GameContstansHolder_SO::Instance().fameLevels;
    if (tiers.empty()) return FameLevel{};
    int remaining = std::max(level, 1) - 1;
    for (const FameLevel& tier : tiers) {
        if (remaining < tier.subLevel) {
            FameLevel result = tier;
            result.subLevel = remaining + 1;
            return result;
        }
        remaining -= tier.subLevel;
    }
    // Past the list: the top of the last tier, so the milestone never falls back to 0.
    return tiers.back();
}

void LevelManager::SetFameSO(bool isLevelUp) {
    const int oldFameLevel = fame->fameLevel;
    const int oldSubLevel = fame->subLevel;
    const FameLevel tier = ConvertLevelToFame(level->Value());
    fame->fameLevel = tier.milestone;
    fame->subLevel = tier.subLevel;
    fame->actualLevel = level->Value();
    if (!isLevelUp) return;

    if (fame->fameLevel > oldFameLevel) {
        UIEventManager::OpenMilestonePanel(fame);
        EventManager::FameLevelIncreased(fame);
    } else if (fame->subLevel > oldSubLevel) {
        UIEventManager::OpenSmallLevelUpPopUp(fame);
        // A milestone whose reward is still unclaimed.
        if (globals->LastRewardedFameLevel() < fame->fameLevel) UIEventManager::OpenMilestonePanel(fame);
    }
    SaveManager::SaveGlobalGameData(true);
}

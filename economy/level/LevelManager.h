#pragma once

#include "core/data/Fame_SO.h"
#include "engine/core/Component.h"
#include "engine/core/Subscriptions.h"

class DoubleVariable;
class GlobalVariablesHolder_SO;
class IntVariable;

// User XP, level and fame tier. The XP of the current level, its requirement and the level live in
// the global state; the tier (fame) is derived from the level at start-up and at every level-up.
// The single provider of EventManager's GetPlayerLevel query while enabled.
class LevelManager : public engine::Component {
public:
    // Binds the global state's XP cells, level and fame, computes the requirement of the current
    // level and derives the tier without level-up effects.
    void Init(GlobalVariablesHolder_SO& globalVariables);
    void OnDisable() override;

    // Adds amount times the double-XP multiplier; every level whose requirement is covered is
    // gained in turn, and the XP beyond it counts towards the next.
    void AddXp(double amount);
    // The tier of a user level, with subLevel the level within the tier (from 1). A level past the
    // tier list stays at the top of the last tier; a level below 1 counts as 1.
    static FameLevel ConvertLevelToFame(int level);
    Fame_SO* GetPlayerLevel() { return fame; }

    // xpRequiredForNextLevel = levelMultiplier ^ level x baseXp.
    void CalculateXpRequiredForNextLevel();
    // Levels up while the XP covers the requirement.
    void CheckLevelUp();
    // One level up: carries the XP beyond the requirement (none when it is not covered), updates the
    // tier, computes the new requirement and raises EventManager::LevelIncreased.
    void LevelUp();
    // Derives the tier from the level. On a level-up, opens the milestone panel (a new milestone)
    // or the small level-up pop-up, and saves the global record at once.
    void SetFameSO(bool isLevelUp);

private:
    GlobalVariablesHolder_SO* globals = nullptr;
    DoubleVariable* xpGainedInCurrentLevel = nullptr;
    DoubleVariable* xpRequiredForNextLevel = nullptr;
    IntVariable* level = nullptr;
    Fame_SO* fame = nullptr;
    engine::Subscriptions subscriptions_;
};

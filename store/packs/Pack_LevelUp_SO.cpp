/*
 * Derives a milestone pack's name, tier text and availability as a card source from packLevel, and
 * sends the player to the milestones panel.
 */
#include "store/packs/Pack_LevelUp_SO.h"

#include "core/data/Fame_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "engine/text/Localization.h"

std::string Pack_LevelUp_SO::PackLocalizedName() const { return GameContstansHolder_SO::Instance().LevelUpRewardPackName(packLevel); }

std::function<void()> Pack_LevelUp_SO::GetResourceAction() const {
    // Built once and shared by all packs, since it captures nothing of the pack.
    static const std::function<void()> openMilestones = [] { UIEventManager::OpenMileStonesPanel(QueueType::Main); };
    return openMilestones;
}

std::string Pack_LevelUp_SO::GetResourceName() const { return engine::Localization::Default().Translate(packNameLocalizeKey); }

std::string Pack_LevelUp_SO::GetResourceInfo() const { return GameContstansHolder_SO::Instance().FameLevelAt(packLevel).LocalizedName(); }

bool Pack_LevelUp_SO::IsResourceAvailable() const {
    const Fame_SO* fame = EventManager::GetPlayerLevel();
    // The current tier still counts: at fame level 5, packs of level 5 and up are available and
    // level 4 is not. With no fame level, none is.
    return fame && packLevel >= fame->fameLevel;
}

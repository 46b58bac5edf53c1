#pragma once

#include "store/packs/Pack_SO_Base.h"

// A milestone pack: the reward for completing fame tier packLevel. It is offered as a card source
// while that tier has not been passed.
class Pack_LevelUp_SO : public Pack_SO_Base {
public:
    int packLevel = 0;

    int PackLevel() const { return packLevel; }

    PackTypes packType() const override { return PackTypes::LEVEL_UP_PACK; }
    // The level-up reward pack name of its tier.
    std::string PackLocalizedName() const override;
    std::function<void()> GetResourceAction() const override;
    std::string GetResourceName() const override;
    std::string GetResourceInfo() const override;
    bool IsResourceAvailable() const override;
    ResourceLocationType GetLocationType() const override { return ResourceLocationType::Level; }
};

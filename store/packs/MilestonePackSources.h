#pragma once

#include "economy/cardsources/CardSources.h"
#include "store/packs/AllPacks_SO.h"

// The milestone packs of a pack catalogue, in catalogue order, as card sources.
class MilestonePackSources final : public MilestonePackCardSources {
public:
    void Use(const AllPacks_SO* catalogue) { catalogue_ = catalogue; }

    std::vector<ICardResource*> Sources() const override {
        if (!catalogue_) return {};
        const auto& packs = catalogue_->Packs(PackCategory::MILESTONE);
        return {packs.begin(), packs.end()};
    }

private:
    const AllPacks_SO* catalogue_ = nullptr;
};

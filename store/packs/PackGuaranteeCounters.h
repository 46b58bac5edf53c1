#pragma once

#include "core/save/GuaranteedPackCounters.h"

class AllPacks_SO;

// The saved guarantee counters of a pack catalogue's guaranteed-in-X packs, by pack id.
class PackGuaranteeCounters final : public GuaranteedPackCounters {
public:
    void Use(const AllPacks_SO* catalogue) { catalogue_ = catalogue; }

    void LoadCounters(const AllGuaranteedInXPackData& record) override;
    void WriteCounters(AllGuaranteedInXPackData& record) const override;

private:
    const AllPacks_SO* catalogue_ = nullptr;
};

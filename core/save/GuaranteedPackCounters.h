#pragma once

#include "engine/core/Seam.h"

struct AllGuaranteedInXPackData;
class NoGuaranteedPackCounters;

// How the saved guarantee counters reach the packs that own them: the store installs its pack
// catalogue here as the game scene is built; until then the loaded record is kept as it was.
class GuaranteedPackCounters : public engine::Seam<GuaranteedPackCounters, NoGuaranteedPackCounters> {
public:
    virtual ~GuaranteedPackCounters() = default;
    // Copies the loaded counters into the packs with those ids.
    virtual void LoadCounters(const AllGuaranteedInXPackData& record) = 0;
    // Writes every pack's counter into the record; entries of other ids stay.
    virtual void WriteCounters(AllGuaranteedInXPackData& record) const = 0;
};

class NoGuaranteedPackCounters final : public GuaranteedPackCounters {
public:
    void LoadCounters(const AllGuaranteedInXPackData&) override {}
    void WriteCounters(AllGuaranteedInXPackData&) const override {}
};

/*
 * Copies guarantee counters between the save record and the guaranteed-in-X packs of the
 * catalogue, keyed by pack Id. Loading and writing share one walk over every category, which picks
 * out those packs by their runtime type.
 */
#include "store/packs/PackGuaranteeCounters.h"

#include "core/save/AllGuaranteedInXPackData.h"
#include "store/packs/AllPacks_SO.h"
#include "store/packs/Pack_Random_GuaranteedInX_SO.h"

#include <algorithm>

namespace {
template <typename Fn>
void ForEachGuaranteedPack(const AllPacks_SO* catalogue, Fn fn) {
    // With no catalogue set, loading changes no pack and writing leaves the record as it was.
    if (!catalogue) return;
    for (const auto& [category, packs] : catalogue->pack_SOs)
        for (Pack_SO_Base* pack : packs)
            if (auto* guaranteed = dynamic_cast<Pack_Random_GuaranteedInX_SO*>(pack)) fn(*guaranteed);
}
} // namespace

void PackGuaranteeCounters::LoadCounters(const AllGuaranteedInXPackData& record) {
    ForEachGuaranteedPack(catalogue_, [&record](Pack_Random_GuaranteedInX_SO& pack) {
        const auto saved = record.guaranteedInXPacketVariablesDatas.find(pack.Id);
        // A counter past the pack's guarantee (its data changed since) starts the pack's round again.
        const int counter = saved == record.guaranteedInXPacketVariablesDatas.end() ? 0 : saved->second.currentCounter;
        // With a guarantee of 10, a saved 10 is kept, while 11 or -1 becomes 0.
        pack.currentGuaranteeCounter = counter >= 0 && counter <= pack.guaranteeAtEach ? counter : 0;
    });
}

void PackGuaranteeCounters::WriteCounters(AllGuaranteedInXPackData& record) const {
    ForEachGuaranteedPack(catalogue_, [&record](const Pack_Random_GuaranteedInX_SO& pack) {
        // The index operator adds an entry for a pack the record does not hold yet; entries of
        // other ids stay untouched.
        record.guaranteedInXPacketVariablesDatas[pack.Id].currentCounter = pack.currentGuaranteeCounter;
    });
}

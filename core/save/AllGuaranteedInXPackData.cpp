/*
 * Turns the map from pack id to counter into JSON and back; both directions name the counter "1"
 * inside its record, so a change to that key has to be made in Write and FromJson together.
 */
#include "core/save/AllGuaranteedInXPackData.h"

using savejson::Json;

void AllGuaranteedInXPackData::Write(savejson::Writer& w) const {
    savejson::WriteIdDictionary(w, guaranteedInXPacketVariablesDatas,
                                [&w](const GuaranteedInXPacketVariablesData& e) { savejson::Write(w, "1", e.currentCounter); });
}

AllGuaranteedInXPackData AllGuaranteedInXPackData::FromJson(const Json& r) {
    AllGuaranteedInXPackData d;
    d.guaranteedInXPacketVariablesDatas = savejson::ReadIdDictionary<GuaranteedInXPacketVariablesData>(r, [](const Json& e) {
        GuaranteedInXPacketVariablesData entry;
        savejson::Read(e, "1", entry.currentCounter);
        return entry;
    });
    return d;
}

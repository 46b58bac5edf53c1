#include "core/save/AllGuaranteedInXPackData.h"

using savejson::Json;

Json AllGuaranteedInXPackData::ToJson() const {
    return savejson::WriteIdDictionary(guaranteedInXPacketVariablesDatas,
                                       [](const GuaranteedInXPacketVariablesData& e) { return Json{{"1", e.currentCounter}}; });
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

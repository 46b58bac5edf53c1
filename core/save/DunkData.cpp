#include "core/save/DunkData.h"

using savejson::Json;

namespace {
void ReadIds(const Json& object, const char* member, std::vector<int>& ids) {
    const Json* list = savejson::Find(object, member);
    if (!list) return;
    ids.clear();
    if (list->is_null()) return;
    savejson::RequireArray(*list, member);
    for (const Json& id : *list) ids.push_back(savejson::ToInt<int>(id, member));
}
} // namespace

DunkData DunkData::FromJson(const Json& r) {
    DunkData d;
    if (const Json* usage = savejson::Find(r, "1"); usage && !usage->is_null()) {
        savejson::RequireObject(*usage, "1");
        ReadIds(*usage, "1", d.dunkUsageVariables.unusedDunks);
        ReadIds(*usage, "2", d.dunkUsageVariables.unusedPlayers);
    }
    return d;
}

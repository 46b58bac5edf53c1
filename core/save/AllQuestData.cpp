#include "core/save/AllQuestData.h"

using savejson::Json;

void AllQuestData::Write(savejson::Writer& w) const {
    savejson::WriteIdDictionary(w, questVariablesDatas, [&w](const QuestVariablesData& e) {
        savejson::Write(w, "1", e.eQuestStatus);
        savejson::Write(w, "2", e.currentValue);
        savejson::Write(w, "3", e.currentStep);
        savejson::Write(w, "4", e.unClaimedRewardCount);
    });
}

AllQuestData AllQuestData::FromJson(const Json& r) {
    AllQuestData d;
    d.questVariablesDatas = savejson::ReadIdDictionary<QuestVariablesData>(r, [](const Json& e) {
        QuestVariablesData entry;
        int status = entry.eQuestStatus;
        savejson::Read(e, "1", status);
        if (status < questStatus::ReadyToFinish || status > questStatus::Success) savejson::Fail("1", "is not a quest state");
        entry.eQuestStatus = status;
        savejson::Read(e, "2", entry.currentValue);
        savejson::Read(e, "3", entry.currentStep);
        savejson::Read(e, "4", entry.unClaimedRewardCount);
        return entry;
    });
    return d;
}

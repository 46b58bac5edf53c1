#include "core/save/TutorialData.h"

using savejson::Json;

void TutorialData::MigrateOldForm() {
    if (!tutorialGroupNameAndCompletionDict) return;
    if (!tutorialGroupNameAndCompletionDict->empty()) {
        tutorialGroupNameAndStateDict.clear();
        for (const auto& [group, completed] : *tutorialGroupNameAndCompletionDict)
            tutorialGroupNameAndStateDict[group] = completed ? tutorialState::Completed : tutorialState::NotStarted;
    }
    tutorialGroupNameAndCompletionDict.reset();
}

void TutorialData::Write(savejson::Writer& w) const {
    w.BeginObject();
    if (tutorialGroupNameAndCompletionDict)
        savejson::WriteTextMap(w, "1", *tutorialGroupNameAndCompletionDict, [&w](bool completed) { w.Bool(completed); });
    else
        savejson::WriteNull(w, "1");
    savejson::WriteTextMap(w, "2", tutorialGroupNameAndStateDict, [&w](int state) { w.Int(state); });
    savejson::Write(w, "3", PlayerUpgradeCount);
    savejson::Write(w, "4", TimeElapsedSinceBeginningOfStoreStep);
    savejson::Write(w, "5", HasUserEverVisitedStore);
    savejson::Write(w, "6", PreviousMapReminderTimer);
    w.EndObject();
}

TutorialData TutorialData::FromJson(const Json& r) {
    TutorialData d;
    if (const Json* old = savejson::Find(r, "1"); old && !old->is_null()) {
        savejson::RequireObject(*old, "1");
        d.tutorialGroupNameAndCompletionDict.emplace();
        for (const auto& [group, completed] : old->items()) {
            if (!completed.is_boolean()) savejson::Fail("1", "holds a group that is not true or false");
            (*d.tutorialGroupNameAndCompletionDict)[group] = completed.get<bool>();
        }
    }
    if (const Json* states = savejson::Find(r, "2"); states && !states->is_null()) {
        savejson::RequireObject(*states, "2");
        for (const auto& [group, state] : states->items()) {
            const int value = savejson::ToInt<int>(state, "2");
            if (value < tutorialState::NotStarted || value > tutorialState::Listening) savejson::Fail("2", "holds an unknown state");
            d.tutorialGroupNameAndStateDict[group] = value;
        }
    }
    savejson::Read(r, "3", d.PlayerUpgradeCount);
    savejson::Read(r, "4", d.TimeElapsedSinceBeginningOfStoreStep);
    savejson::Read(r, "5", d.HasUserEverVisitedStore);
    savejson::Read(r, "6", d.PreviousMapReminderTimer);
    return d;
}

#include "goals/GoalsSceneParts.h"

#include "core/bootstrap/ReferenceManager.h"
#include "engine/core/GameObject.h"
#include "goals/objectives/ObjectiveManager.h"
#include "goals/quests/QuestManager.h"
#include "goals/tutorial/TutorialManager.h"
#include "ui/shell/UIManager.h"

void AddGoalsParts(const GameSceneParts& parts) {
    ReferenceManager& refs = parts.references;
    auto& tutorial = parts.managers.AddComponent<TutorialManager>();
    refs.SetTutorialManager(tutorial);
    refs.UiManager().ProvideStep("TutorialManager::Init", [&tutorial](ReferenceManager& r) { tutorial.Init(r); });
    refs.SetObjectiveManager(parts.managers.AddComponent<ObjectiveManager>());
    refs.SetQuestManager(parts.managers.AddComponent<QuestManager>());
}

#include "goals/GoalsSceneParts.h"

#include "core/bootstrap/ReferenceManager.h"
#include "engine/core/GameObject.h"
#include "goals/objectives/ObjectiveManager.h"
#include "goals/quests/QuestManager.h"
#include "goals/tutorial/TutorialManager.h"

void AddGoalsParts(const GameSceneParts& parts) {
    ReferenceManager& refs = parts.references;
    refs.SetTutorialManager(parts.managers.AddComponent<TutorialManager>());
    refs.SetObjectiveManager(parts.managers.AddComponent<ObjectiveManager>());
    refs.SetQuestManager(parts.managers.AddComponent<QuestManager>());
}

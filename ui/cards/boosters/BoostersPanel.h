#pragma once

#include "core/events/HubArguments.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/shell/Queue_Object_Panel_Base.h"

#include <functional>
#include <vector>

class BoosterContainerPanel;
class ReferenceManager;

// The list of the booster cards the player owns or runs, highest rarity first, with the total of
// owned cards and an empty state. It is built again at every show and at every end of a booster or
// of a cooldown while shown.
class BoostersPanel : public Queue_Object_Panel_Base {
public:
    // Makes one row under the parent at a list position; the screen builder supplies it.
    using ContainerTemplate = std::function<BoosterContainerPanel&(engine::GameObject& parent, int index)>;

    engine::Handle<engine::GameObject> boosterContainerParent, noBoosterPanel;
    engine::Handle<engine::Text> totalBoosterCardCountText;
    engine::Handle<engine::Button> closeButton;
    ContainerTemplate boosterContainerTemplate;

    void Init(ReferenceManager& referenceManager);
    void OnDisable() override { subscriptions_.Clear(); }
    void ShowPanel() override;
    void OnAndroidBackButtonClicked() override { ClosePanelEvent(); }
    void AddPanelToQueue(QueueType type) override { AddToQueue(type); }
    void Tick(float deltaTime);
    void ClosePanelEvent();

    const std::vector<BoosterContainerPanel*>& containers() const { return boosterContainerPanels; }
    int totalBoosterCards() const { return totalBoosterCards_; }

private:
    void Refresh();
    void Build();

    ReferenceManager* referenceManager = nullptr;
    std::vector<BoosterContainerPanel*> boosterContainerPanels;
    int totalBoosterCards_ = 0;
    engine::Subscriptions subscriptions_;
};

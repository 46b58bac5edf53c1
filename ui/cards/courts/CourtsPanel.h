#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/ScrollRect.h"
#include "ui/shell/Queue_Object_Panel_Base.h"

#include <vector>

class CourtStatsPanel;
class ReferenceManager;

// The list of every court as a card, in catalogue order, scrolled so that the shown court's card
// sits near the middle; the next court to unlock lists what it still needs.
class CourtsPanel : public Queue_Object_Panel_Base {
public:
    std::vector<CourtStatsPanel*> courtStatsPanels; // card i shows court i of the catalogue
    engine::Handle<engine::ScrollRect> scrollRect;

    void Init(ReferenceManager& referenceManager) { this->referenceManager = &referenceManager; }
    void OnEnable() override;
    void OnDisable() override;
    void Tick(float deltaTime);

    void AddPanelToQueue(QueueType type) override;
    void ShowPanel() override;
    void ClosePanel() override;
    void OnAndroidBackButtonClicked() override { Close(); }
    bool IsOpened() const { return IsOpen; }

    void RefreshRequirementUI(int index);

private:
    void Close();
    void CenterCard(const CourtStatsPanel& card);

    ReferenceManager* referenceManager = nullptr;
    engine::Subscriptions subscriptions_;
};

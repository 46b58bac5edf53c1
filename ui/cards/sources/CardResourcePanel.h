#pragma once

#include "core/events/HubArguments.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/cards/setters/CardWithImageVisualSetter_Base.h"
#include "ui/shell/Queue_Object_Popup_Base.h"

#include <memory>
#include <vector>

class BoolVariable;
class Card_Base_SO;
class CardResourceManager;
class ICardResource;
class ReferenceManager;
class UnbiasedTimerTextSetter;
namespace engine {
class GameObject;
}

// Where a card can be had: the card on top with the cards still needed (players) or owned
// (boosters), and one line per source that can give it. Tapping a line closes this popup and the
// screen under it, then runs the source's own action. Queued on the popup lane, the card its payload.
class CardResourcePanel : public Queue_Object_Popup_Base {
public:
    CardResourcePanel();
    ~CardResourcePanel() override;

    engine::Handle<engine::GameObject> cardContainer;
    CardObjectTemplate playerCardPrefab, boosterCardPrefab;
    engine::Handle<engine::Text> headerDetailLocalize, cardCountText;
    CardObjectTemplate standartLocationContainer, timerLocationContainer, levelLocaltionContainer;
    engine::Handle<engine::GameObject> cardResourceContainer;
    engine::Handle<engine::Button> closeButton;
    float lineStep = 0; // reference units from one line's top to the next one's; 0 leaves lines where made

    // Takes the card-source service and the visibility flag and subscribes the open and close requests.
    void Init(ReferenceManager& referenceManager);
    void OnDisable() override;
    void AddPanelToQueue(QueueType type, std::any obj) override;
    void OpenPanel(std::any obj) override;
    using Queue_Object_Popup_Base::OpenPanel;
    void ClosePanel() override;
    void OnAndroidBackButtonClicked() override { ClosePanel(); }
    // The restock countdowns of the lines tick.
    void Tick(float deltaTime);

    // Fills the card and the lines without opening.
    void SetValues(Card_Base_SO& card);

    Card_Base_SO* ShownCard() const { return card_; }
    const std::vector<engine::GameObject*>& Lines() const { return instantiatedGOs; }
    engine::GameObject* CardOnTop() const { return spawnedGo; }

private:
    void OnOpenRequest(QueueType ignoredLane, Card_Base_SO* card);
    void SetCard(Card_Base_SO& card);
    void AddLine(const ICardResource& source);
    void ClearContent();

    CardResourceManager* cardResourceManager = nullptr;
    BoolVariable* isPanelVisible = nullptr;
    Card_Base_SO* card_ = nullptr;
    engine::GameObject* spawnedGo = nullptr;
    std::vector<engine::GameObject*> instantiatedGOs;
    std::vector<std::unique_ptr<UnbiasedTimerTextSetter>> tickableLines;
    engine::Subscriptions subscriptions_;
};

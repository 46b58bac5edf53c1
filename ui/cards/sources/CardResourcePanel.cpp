/*
 * Runs the popup that lists where a card can be had. A request is queued with the card as payload;
 * when the lane opens the panel, OpenPanel takes the card out, SetValues rebuilds the card on top
 * and the source lines, and the visibility flag goes up before the base opens. Restock countdowns
 * are given that flag and advance through Tick. ClosePanel lowers the flag and destroys what was
 * spawned. Init has to run first, as it supplies the source service, the flag and the
 * subscriptions.
 */
#include "ui/cards/sources/CardResourcePanel.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/bootstrap/UnbiasedTimerObject.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/UIEventManager.h"
#include "core/text/VDebug.h"
#include "economy/cardsources/CardResourceManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "ui/cards/sources/CardResourceLineUI.h"
#include "ui/cards/widgets/CardWithImageController.h"
#include "ui/shell/timers/UnbiasedTimerTextSetter.h"

#include <algorithm>
#include <string>

namespace {

std::shared_ptr<UnbiasedTimerObject> SavedCountdown(const std::string& saveName) {
    // A source without a save name has no countdown; returning here also keeps it from matching a
    // timer whose own name is empty.
    if (saveName.empty()) return nullptr;
    for (const auto& timer : GlobalVariablesHolder_SO::Instance().UnbiasedTimerList())
        if (timer && timer->SaveName() == saveName) return timer;
    return nullptr;
}

} // namespace

// Constructor and destructor are defined here because the header only forward-declares
// UnbiasedTimerTextSetter, and destroying the unique_ptr list needs the full type.
CardResourcePanel::CardResourcePanel() = default;
CardResourcePanel::~CardResourcePanel() = default;

void CardResourcePanel::Init(ReferenceManager& referenceManager) {
    cardResourceManager = &referenceManager.CardResourceManager();
    isPanelVisible = &GlobalVariablesHolder_SO::Instance().PanelVisibilityVariables().IsCardResourcePanelVisible();
    // Cleared first, so that a second Init does not leave each request handled twice. The close
    // button's listeners are removed below for the same reason.
    subscriptions_.Clear();
    subscriptions_.Add(UIEventManager::OnClickOpenCardResourcePanel, this, &CardResourcePanel::OnOpenRequest);
    subscriptions_.Add(UIEventManager::OnClickCloseCardResourcePanel, this, [this] {
        // A close request that arrives while the popup is not open is dropped.
        if (IsOpen) ClosePanel();
    });
    if (engine::Button* close = closeButton.Get()) {
        close->onClick.RemoveAllListeners();
        close->onClick.AddListener([this] {
            if (IsOpen) ClosePanel();
        });
    }
}

void CardResourcePanel::OnDisable() { subscriptions_.Clear(); }

void CardResourcePanel::OnOpenRequest(QueueType, Card_Base_SO* card) {
    if (card) AddPanelToQueue(QueueType::Popup, card);
}

void CardResourcePanel::AddPanelToQueue(QueueType, std::any obj) {
    // One at a time: a second request would come up again after the line that was tapped.
    if (isOnQueue) return;
    AddToQueue(QueueType::Popup, std::move(obj));
}

void CardResourcePanel::OpenPanel(std::any obj) {
    // The pointer form of any_cast gives null on a wrong type instead of throwing. The type must
    // match exactly: a payload stored as Card_Player_SO* would be refused, so it has to be put in
    // as Card_Base_SO*.
    Card_Base_SO* const* payload = std::any_cast<Card_Base_SO*>(&obj);
    if (!payload || !*payload) {
        VDebug::LogError("CardResourcePanel opened without a card");
        RemoveFromQueue(); // never shown: the lane goes on with the next popup
        return;
    }
    SetValues(**payload);
    if (isPanelVisible) isPanelVisible->SetValue(true);
    // payload points into obj, so obj may be moved on only now that the card has been read.
    Queue_Object_Popup_Base::OpenPanel(std::move(obj));
}

void CardResourcePanel::SetValues(Card_Base_SO& card) {
    // Dropping the old content first lets SetValues be called again for another card without
    // doubling the lines.
    ClearContent();
    card_ = &card;
    SetCard(card);
    // Before Init there is no service: the card on top still shows, but without lines.
    if (!cardResourceManager) return;
    for (const ICardResource* source : cardResourceManager->GetCardResources(&card))
        if (source) AddLine(*source);
}

void CardResourcePanel::SetCard(Card_Base_SO& card) {
    engine::GameObject* container = cardContainer.Get();
    const CardObjectTemplate* prefab = nullptr;
    std::string term;
    int count = 0;
    // A card that is neither booster nor player leaves prefab null, which hides the header and
    // count and spawns nothing.
    if (auto* booster = dynamic_cast<Card_Booster_SO*>(&card)) {
        prefab = &boosterCardPrefab;
        term = "AVAILABLE_CARDS";
        count = booster->CardCount().Value();
    } else if (auto* player = dynamic_cast<Card_Player_SO*>(&card)) {
        prefab = &playerCardPrefab;
        term = player->GetLockStatus() == LockStatus::UNLOCKED ? "REQUIRED_CARD_COUNT_STAR_UP" : "REQUIRED_CARD_COUNT";
        // Never below 0: a player holding more cards than the next star needs needs none.
        count = std::max(0, player->StarUpRequiredCardCount());
    }
    engine::Text* header = headerDetailLocalize.Get();
    engine::Text* countText = cardCountText.Get();
    // Switched both ways, because an earlier card of another kind may have hidden these texts.
    if (header) header->gameObject().SetActive(prefab != nullptr);
    if (countText) countText->gameObject().SetActive(prefab != nullptr);
    // The first test is for an unsupported card kind, the second for a template that was never
    // assigned.
    if (!prefab || !*prefab || !container) return;
    spawnedGo = &(*prefab)(*container);
    if (auto* widget = spawnedGo->GetComponent<CardWithImageController>()) widget->SetVisual(card);
    if (header) header->SetTerm(term);
    if (countText) countText->SetText("<sprite=6> " + std::to_string(count));
}

void CardResourcePanel::AddLine(const ICardResource& source) {
    const ResourceLocationType type = source.GetLocationType();
    // Types other than Timer and Level get the standard line.
    const CardObjectTemplate& prefab = type == ResourceLocationType::Timer   ? timerLocationContainer
                                       : type == ResourceLocationType::Level ? levelLocaltionContainer
                                                                             : standartLocationContainer;
    engine::GameObject* container = cardResourceContainer.Get();
    if (!prefab || !container) return;
    engine::GameObject& line = prefab(*container);
    if (auto* rect = line.GetComponent<engine::RectTransform>(); rect && lineStep > 0)
        rect->anchoredPosition.y -= lineStep * static_cast<float>(instantiatedGOs.size());
    instantiatedGOs.push_back(&line);
    auto* ui = line.GetComponent<CardResourceLineUI>();
    // A line without the component is already in the list, so it still takes its place and is
    // destroyed with the others, but gets no text or tap.
    if (!ui) return;
    if (engine::Text* name = ui->NameText()) name->SetText(source.GetResourceName());
    if (type == ResourceLocationType::Timer) {
        if (source.IsResourceAvailable()) {
            ui->HideTimeLeft();
        } else if (auto countdown = SavedCountdown(source.RestockCountdownSaveName()); countdown && isPanelVisible) {
            tickableLines.push_back(std::make_unique<UnbiasedTimerTextSetter>(countdown, ui->TimeLeftText(), *isPanelVisible));
        } else {
            ui->HideTimeLeft(); // no countdown to show: no empty box either
        }
    }
    if (type == ResourceLocationType::Level)
        if (engine::Text* info = ui->InfoText()) info->SetText(source.GetResourceInfo());
    if (engine::Button* button = ui->Button()) {
        // Taken now: the source is not asked again once the popup and its lines are gone.
        std::function<void()> action = source.GetResourceAction();
        // The three listeners are added in the order the tap needs: this popup closes, then the
        // main lane's panel if there is one, then the action runs. With the action earlier, a
        // screen it opens on the main lane could be the one that gets closed.
        button->onClick.AddListener([this] {
            if (IsOpen) ClosePanel();
        });
        button->onClick.AddListener([] {
            if (!UIEventManager::GetIsQueueEmpty(QueueType::Main)) UIEventManager::ClosePanelFromQueue(QueueType::Main);
        });
        button->onClick.AddListener([action = std::move(action)] {
            if (action) action();
        });
    }
}

void CardResourcePanel::ClosePanel() {
    if (isPanelVisible) isPanelVisible->SetValue(false);
    Queue_Object_Popup_Base::ClosePanel();
    // Destroys the card and lines; with card_ cleared below, ShownCard returns null until the next
    // SetValues.
    ClearContent();
    card_ = nullptr;
}

void CardResourcePanel::ClearContent() {
    if (spawnedGo) gameObject().scene().Destroy(*spawnedGo);
    spawnedGo = nullptr;
    for (engine::GameObject* line : instantiatedGOs) gameObject().scene().Destroy(*line);
    instantiatedGOs.clear();
    // The countdown setters write into texts of the lines destroyed above, so they have to go too,
    // or Tick would go on using them.
    tickableLines.clear();
}

void CardResourcePanel::Tick(float deltaTime) {
    for (const auto& line : tickableLines) line->Tick(deltaTime);
}

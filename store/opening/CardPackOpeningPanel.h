#pragma once

#include "core/events/HubArguments.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/shell/Queue_Object_Popup_Base.h"

#include <any>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BoosterDetailsPanelInPackOpening;
class Card_Base_SO;
class CardPackCardParticleController;
class CardPackOpeningAnimationController;
class CardPackOpeningAudioController;
class CurrencyDetailsPanelInPackOpening;
class ItemDetailPanelInCardPackOpening;
class Pack_SO_Base;
class PlayerDetailsPanelInPackOpening;
class PlayerRarityTextUI;
class ReferenceManager;

// One requested opening, kept with its loot from the moment it was granted: the opening on screen
// presents it and draws nothing again.
struct PackOpening {
    Pack_SO_Base* pack = nullptr;
    bool shouldPackAnimationSpinBeforeOpening = false;
    std::vector<Card_Base_SO*> cards;  // the distinct loot, in the order it was announced
    std::vector<int> copies;           // copies of each card this opening gave
};

// The popup every pack is opened in. A request grants the pack at once (the opener draws and
// grants, the records are saved in one flush) and queues its opening on the popup lane; when the
// popup's turn comes it stages the kept loot card by card: the pack swiped open, each card faded in,
// turned and counted, a tap to go on, a skip button, and a summary whose claim closes it all.
class CardPackOpeningPanel : public Queue_Object_Popup_Base {
public:
    engine::Handle<PlayerDetailsPanelInPackOpening> playerDetailsPanelInPackOpening;
    engine::Handle<BoosterDetailsPanelInPackOpening> boosterDetailsPanelInPackOpening;
    engine::Handle<CurrencyDetailsPanelInPackOpening> currencyDetailsPanelInPackOpening;
    engine::Handle<ItemDetailPanelInCardPackOpening> itemDetailPanelInCardPackOpening;
    engine::Handle<CardPackOpeningAnimationController> cardPackOpeningAnimationController;
    engine::Handle<CardPackCardParticleController> cardPackCardParticleController;
    engine::Handle<PlayerRarityTextUI> playerRarityTextUI;
    engine::Handle<engine::Button> skipButton;
    engine::Handle<engine::Text> remainingCount;
    // The pack's look per rarity, at rarity + 1 (element 0 is not used).
    std::array<engine::Color, 5> cardPackTextures{};
    engine::Handle<engine::Image> cardPackImage; // the pack's face, which takes the look
    // Where taps and the swipe land: the panel covers the court, so a finger on it never reaches
    // the game below.
    engine::Handle<engine::Button> touchArea;
    engine::Handle<engine::Image> backdrop; // tinted after the pack's rarity
    engine::Handle<engine::GameObject> tapHint; // shown while a tap goes on to the next card

    CardPackOpeningPanel();
    ~CardPackOpeningPanel() override;

    void Init(ReferenceManager& referenceManager);
    void OnEnable() override;
    void OnDisable() override;

    using Queue_Object_Popup_Base::OpenPanel;
    void OpenPanel(std::any obj) override;
    void ClosePanel() override;
    void AddPanelToQueue(QueueType type, std::any obj) override;
    void OnAndroidBackButtonClicked() override {} // an opening cannot be left by the back key
    // The opening's stinger stands in for the popup sound.
    void PlayPopUpSound() override {}

    // The request of every source of packs: grant now, show when the lane comes to it.
    void OpenPanelEvent(Pack_SO_Base* pack, bool shouldPackAnimationSpinBeforeOpening);
    void ClosePanelEvent();

    // The sequence's steps.
    void ShowNextCard();
    void MoveToNextStep();
    bool SetCard(Card_Base_SO* card);
    void EnableSwipe();
    void EnableClick();
    void DisableClick();
    void EnableSkip();
    void DisableSkip();
    void OnClickSkip();
    void SetCardPackTexture();
    void SetScrollingBackGroundAndMaskColors();
    void ShowAllCardsTogether();
    void EnablePlayerRenderTexture();
    void EnableBoosterRenderTexture();
    void EnableCurrencyRenderTexture();
    // Not used by the sequence: raises the open request for this panel's pack, and enables the swipe.
    void OpenPackAndGetPackContents();
    void CardPackOpenState() { EnableSwipe(); }

    Card_Base_SO* CurrentCard() const { return currentCard; }
    Pack_SO_Base* Pack() const { return pack; }
    const std::vector<Card_Base_SO*>& Cards() const { return cards; }
    int CurrentCardIndex() const { return currentCardIndex; }
    engine::Handle<engine::Component> CurrentPanel() const { return currentPanel; }
    CardPackOpeningAudioController& AudioController() { return *audioController; }
    bool IsSwipeEnabled() const { return handler_ == TouchHandler::Swipe; }
    bool IsClickEnabled() const { return handler_ == TouchHandler::Cards; }

private:
    enum class TouchHandler { None, Swipe, Cards };

    void BindControls();
    void SetHandler(TouchHandler handler);
    void PackOpeningLootDecided(std::vector<Card_Base_SO*> loot);
    void OnTouch();
    void OnSwipe();
    void OnFingerDown();
    void CloseCurrentPanel();
    void OnCardsFinished();
    void ShowPlayer(Card_Base_SO& card);
    void ShowBooster(Card_Base_SO& card);
    void ShowCurrency(Card_Base_SO& card);

    ReferenceManager* referenceManager = nullptr;
    Pack_SO_Base* pack = nullptr;
    bool shouldPackAnimationSpinBeforeOpening = false;
    std::vector<Card_Base_SO*> cards;
    int currentCardIndex = 0;
    Card_Base_SO* currentCard = nullptr;
    engine::Handle<engine::Component> currentPanel;
    std::unique_ptr<CardPackOpeningAudioController> audioController;
    TouchHandler handler_ = TouchHandler::None;
    bool granting_ = false;
    std::optional<std::vector<Card_Base_SO*>> announcedLoot_; // caught while a request grants
    // Copies granted to openings not yet claimed, per card: the next grant's count is its own.
    std::map<Card_Base_SO*, int> unclaimed_;
    std::vector<int> shownCopies_;
    engine::Subscriptions subscriptions_;
};

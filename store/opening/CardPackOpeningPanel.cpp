/*
 * Grants a pack the moment it is requested, then presents the kept loot card by card once the
 * popup queue reaches that request. OpenPanelEvent catches the loot and the copy counts in a
 * PackOpening, AddPanelToQueue hands it to the lane, and OpenPanel unpacks it into the fields the
 * later steps read. From then on the touch handler decides what a finger means: the swipe first,
 * then a tap on a card, both passed to the animation controller. The granted counts in unclaimed_
 * span several openings, while cards, shownCopies_ and currentCardIndex belong to the one on
 * screen. Init has to run before a request can be heard.
 */
#include "store/opening/CardPackOpeningPanel.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/Card_CashCurrency_SO.h"
#include "core/data/Card_GoldCurrency_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/save/SaveManager.h"
#include "core/text/VDebug.h"
#include "store/opening/CardPackCardParticleController.h"
#include "store/opening/CardPackOpeningAnimationController.h"
#include "store/opening/CardPackOpeningAudioController.h"
#include "store/opening/ItemDetailPanelInCardPackOpening.h"
#include "store/opening/PackOpeningDetailPanels.h"
#include "store/packs/Pack_SO_Base.h"
#include "ui/cards/widgets/CardWithImageController3D.h"
#include "ui/cards/widgets/RarityLabels.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

namespace {

// The demangled name comes in a buffer from malloc, so it is copied into the string and then
// released with free, not delete. When demangling fails the mangled name is returned instead, and
// freeing the null pointer does nothing.
std::string ClassName(const Card_Base_SO& card) {
    const char* mangled = typeid(card).name();
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : mangled;
    std::free(plain);
    return name;
}

void SetCardOpeningPanelVisible(bool visible) {
    GlobalVariablesHolder_SO::Instance().PanelVisibilityVariables().SetIsCardOpeningPanelVisible(visible);
}

} // namespace

// Both are defined here because the header only forward-declares the audio controller, and
// destroying its unique_ptr needs the complete type.
CardPackOpeningPanel::CardPackOpeningPanel() = default;
CardPackOpeningPanel::~CardPackOpeningPanel() = default;

void CardPackOpeningPanel::Init(ReferenceManager& references) {
    referenceManager = &references;
    Canvas();
    BindControls();
    subscriptions_.Add(UIEventManager::OnOpenCardPackOpenPanel, this, &CardPackOpeningPanel::OpenPanelEvent);
    subscriptions_.Add(UIEventManager::OnCloseCardPackOpenPanel, this, &CardPackOpeningPanel::ClosePanelEvent);
    subscriptions_.Add(EventManager::OnPackOpeningLootDecided, this, &CardPackOpeningPanel::PackOpeningLootDecided);
    // Made once and kept if Init runs again. It has to exist before the next line, which hands a
    // reference to it to the particle controller.
    if (!audioController) audioController = std::make_unique<CardPackOpeningAudioController>(*this);
    if (cardPackCardParticleController) cardPackCardParticleController->Init(*audioController);
    if (cardPackOpeningAnimationController) cardPackOpeningAnimationController->Init(references, *this);
    if (playerDetailsPanelInPackOpening) playerDetailsPanelInPackOpening->Init(references);
    if (boosterDetailsPanelInPackOpening) boosterDetailsPanelInPackOpening->Init(references);
    if (currencyDetailsPanelInPackOpening) currencyDetailsPanelInPackOpening->Init(references);
    if (itemDetailPanelInCardPackOpening) itemDetailPanelInCardPackOpening->Init(references);
}

void CardPackOpeningPanel::OnEnable() {
    Queue_Object_Popup_Base::OnEnable();
    BindControls();
}

// At the enable hook, and again at Init: the builder wires the controls after the panel is made.
void CardPackOpeningPanel::BindControls() {
    if (skipButton) {
        // Binding runs more than once, so the old listener goes first; otherwise one press would
        // run the handler once for each binding.
        skipButton->onClick.RemoveAllListeners();
        skipButton->onClick.AddListener([this] { OnClickSkip(); });
    }
    if (touchArea) {
        touchArea->onClick.RemoveAllListeners();
        touchArea->onClick.AddListener([this] { OnTouch(); });
    }
}

void CardPackOpeningPanel::OnDisable() { subscriptions_.Clear(); }

// Grants at once and keeps the loot with the queued opening, so that a stop while openings wait or
// play loses nothing: the opener has granted it and the records are saved before this returns.
void CardPackOpeningPanel::OpenPanelEvent(Pack_SO_Base* requested, bool spin) {
    if (!requested) {
        VDebug::LogError("A pack opening was asked for without a pack");
        return;
    }
    // Emptied before the grant, so that loot left from an earlier request cannot pass for this
    // one's.
    announcedLoot_.reset();
    // PackOpeningLootDecided keeps loot only while this flag is up, so the announcement has to
    // arrive before OpenPack returns.
    granting_ = true;
    EventManager::OpenPack(requested);
    granting_ = false;
    // This tests whether loot was announced, not whether it holds cards: an announced empty list
    // still gets its opening queued.
    if (!announcedLoot_) {
        VDebug::LogError("The pack " + requested->name + " was not opened: no loot was announced");
        return;
    }
    PackOpening opening{requested, spin, std::move(*announcedLoot_), {}};
    // Moving the vector out leaves the optional engaged with a moved-from value, so it is reset
    // explicitly.
    announcedLoot_.reset();
    for (Card_Base_SO* card : opening.cards) {
        int& held = unclaimed_[card];
        // The card's count may still include copies from openings not yet claimed, so those are
        // taken off. If it reads 2 with none held, this opening gave 2 and held becomes 2; if it
        // reads 5 at the next grant, that one gave 3 and held becomes 5. The result is at least 1,
        // even when the difference is zero or less.
        const int copies = std::max(1, card->NewCardCountAtLastOpen() - held);
        held += copies;
        opening.copies.push_back(copies);
    }
    // Only the last call passes true, so that the four records go out in one flush; it has to stay
    // last, and ahead of the queueing.
    SaveManager::SavePlayerData(false);
    SaveManager::SaveBoosterData(false);
    SaveManager::SaveGuaranteedInXPacketData(false);
    SaveManager::SaveCurrencyData(true);
    AddPanelToQueue(QueueType::Popup, std::move(opening));
}

// The event may also be raised by a grant this panel did not ask for; such loot is ignored.
void CardPackOpeningPanel::PackOpeningLootDecided(std::vector<Card_Base_SO*> loot) {
    if (granting_) announcedLoot_ = std::move(loot);
}

void CardPackOpeningPanel::OpenPanel(std::any obj) {
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing. The pointer looks into obj, so everything needed is copied to the fields before
    // obj is moved to the base class below.
    const auto* opening = std::any_cast<PackOpening>(&obj);
    if (!opening || !opening->pack) {
        VDebug::LogError("The pack opening panel was opened without an opening");
        return;
    }
    pack = opening->pack;
    shouldPackAnimationSpinBeforeOpening = opening->shouldPackAnimationSpinBeforeOpening;
    cards = opening->cards;
    shownCopies_ = opening->copies;
    // Each card counts what this opening gave, whatever later openings added since.
    for (std::size_t i = 0; i < cards.size(); ++i) cards[i]->NewCardCountAtLastOpen(shownCopies_[i]);
    if (playerRarityTextUI) playerRarityTextUI->Init(pack->PackRarity());
    currentCardIndex = 0;
    currentCard = nullptr;
    currentPanel = {};
    if (remainingCount) remainingCount->gameObject().SetActive(false);

    EnableSwipe();
    SetCardPackTexture();
    if (auto* animation = cardPackOpeningAnimationController.Get()) animation->OnBeforeOpenPack(shouldPackAnimationSpinBeforeOpening);
    UIEventManager::ShowTopMenu(TopInfoMenuTheme::DontShow);
    Queue_Object_Popup_Base::OpenPanel(std::move(obj));
    isOnQueue = true; // the lane's top until it closes, whether or not other openings wait behind it
    const auto& look = GameContstansHolder_SO::Instance().RarityPlayerUiElementsDict()[pack->PackRarity()];
    UIEventManager::ShowScrollingBackground(look.scrollingBackGroundColor, ScrollingBackgroundType::Player);
    if (backdrop) {
        // Darkens the rarity colour to 35 percent and adds a bluish floor. A white input gives
        // 0.40, 0.42, 0.47 and a black one 0.05, 0.07, 0.12, so the backdrop is never fully black,
        // and it is always opaque.
        const engine::Color c = look.scrollingBackGroundColor;
        backdrop->color = {c.r * 0.35f + 0.05f, c.g * 0.35f + 0.07f, c.b * 0.35f + 0.12f, 1};
    }
    DisableSkip();
    SetCardOpeningPanelVisible(true);
}

// Several openings may wait on the lane at once: each request is one entry.
void CardPackOpeningPanel::AddPanelToQueue(QueueType type, std::any obj) {
    // Original stands for the panel's own lane and is replaced before the type is stored and
    // passed on, so both places get the same value.
    if (type == QueueType::Original) type = queueType;
    tempQueueType = type;
    isOnQueue = true;
    UIEventManager::AddToUiPopupQueue(queuePriority, this, type, std::move(obj));
}

void CardPackOpeningPanel::SetCardPackTexture() {
    if (!cardPackImage || !pack) return;
    // A rarity of value 0 takes element 1, and the five elements reach up to value 3. A higher
    // value fails the bounds test and leaves the colour as it was.
    const std::size_t index = static_cast<std::size_t>(pack->PackRarity()) + 1;
    if (index < cardPackTextures.size()) cardPackImage->color = cardPackTextures[index];
}

// Every change of touch mode goes through here, which keeps the tap hint in step with it.
void CardPackOpeningPanel::SetHandler(TouchHandler handler) {
    handler_ = handler;
    if (tapHint) tapHint->SetActive(handler == TouchHandler::Cards);
}

void CardPackOpeningPanel::EnableSwipe() { SetHandler(TouchHandler::Swipe); }
void CardPackOpeningPanel::EnableClick() { SetHandler(TouchHandler::Cards); }
// Acts only on the card mode, so a pending swipe stays enabled.
void CardPackOpeningPanel::DisableClick() {
    if (handler_ == TouchHandler::Cards) SetHandler(TouchHandler::None);
}

void CardPackOpeningPanel::EnableSkip() {
    if (skipButton) skipButton->gameObject().SetActive(true);
}
void CardPackOpeningPanel::DisableSkip() {
    if (skipButton) skipButton->gameObject().SetActive(false);
}

void CardPackOpeningPanel::OnTouch() {
    switch (handler_) {
    case TouchHandler::Swipe: OnSwipe(); break;
    case TouchHandler::Cards: OnFingerDown(); break;
    case TouchHandler::None: break;
    }
}

void CardPackOpeningPanel::OnSwipe() {
    // Cleared before the animation starts, so a second touch cannot open the same pack twice.
    SetHandler(TouchHandler::None);
    if (auto* animation = cardPackOpeningAnimationController.Get()) animation->OnClickOpenPack();
}

// The panel on screen, not the card's type, picks the animation call. With no current panel the
// tap is dropped, and the touch mode is left as it is for the animation side to change.
void CardPackOpeningPanel::OnFingerDown() {
    auto* animation = cardPackOpeningAnimationController.Get();
    if (!animation || !currentPanel) return;
    engine::Component* panel = currentPanel.Get();
    if (panel == playerDetailsPanelInPackOpening.Get()) animation->OnTapPlayerCard();
    else if (panel == boosterDetailsPanelInPackOpening.Get()) animation->OnTapBoosterCard();
    else if (panel == currencyDetailsPanelInPackOpening.Get()) animation->OnTapCurrencyCard();
}

// The handle holds only the component base, so the concrete panel is found by cast before it is
// closed. The handle is emptied afterwards, which makes a second call do nothing.
void CardPackOpeningPanel::CloseCurrentPanel() {
    engine::Component* panel = currentPanel.Get();
    if (!panel) return;
    if (auto* player = dynamic_cast<PlayerDetailsPanelInPackOpening*>(panel)) player->ClosePanel();
    else if (auto* booster = dynamic_cast<BoosterDetailsPanelInPackOpening*>(panel)) booster->ClosePanel();
    else if (auto* currency = dynamic_cast<CurrencyDetailsPanelInPackOpening*>(panel)) currency->ClosePanel();
    currentPanel = {};
}

void CardPackOpeningPanel::ShowNextCard() {
    if (currentCardIndex > 0) CloseCurrentPanel();
    if (currentCardIndex >= static_cast<int>(cards.size())) return;
    if (remainingCount) {
        remainingCount->gameObject().SetActive(true);
        remainingCount->SetTerm("CARDS_LEFT");
        // The index still points at the card about to be shown, as the Show methods advance it
        // later. With five cards the first one shows 4 left and the last one 0.
        remainingCount->SetParameter("count", std::to_string(static_cast<int>(cards.size()) - currentCardIndex - 1));
    }
    SetCard(cards[static_cast<std::size_t>(currentCardIndex)]);
}

bool CardPackOpeningPanel::SetCard(Card_Base_SO* card) {
    if (!card) return false;
    currentCard = card;
    // The exact class is compared, so a class derived from one of these would end in the error
    // branch. That branch returns false without advancing currentCardIndex.
    const std::type_info& kind = typeid(*card);
    if (kind == typeid(Card_Player_SO)) ShowPlayer(*card);
    else if (kind == typeid(Card_Booster_SO)) ShowBooster(*card);
    else if (kind == typeid(Card_GoldCurrency_SO) || kind == typeid(Card_CashCurrency_SO)) ShowCurrency(*card);
    else {
        VDebug::LogError("type : " + ClassName(*card) + " Buraya Girmemeli!!!!!!");
        return false;
    }
    return true;
}

// Relies on SetCard having matched the exact type, which is what makes the static cast valid, and
// on Init having set referenceManager. The panel is opened and recorded before the animation is
// told, so a tap that follows finds the right panel. The index then points at the next card.
void CardPackOpeningPanel::ShowPlayer(Card_Base_SO& card) {
    PlayerDetailsPanelInPackOpening* panel = playerDetailsPanelInPackOpening.Get();
    if (currentPanel && currentPanel.Get() != panel) CloseCurrentPanel();
    if (auto* particles = cardPackCardParticleController.Get())
        particles->ChangeCard(&card, &referenceManager->Large3DPlayerCard().gameObject());
    if (panel) panel->OpenPanel(static_cast<Card_Player_SO&>(card));
    currentPanel = panel;
    if (auto* animation = cardPackOpeningAnimationController.Get()) animation->OnPlayerCard();
    ++currentCardIndex;
}

void CardPackOpeningPanel::ShowBooster(Card_Base_SO& card) {
    BoosterDetailsPanelInPackOpening* panel = boosterDetailsPanelInPackOpening.Get();
    if (currentPanel && currentPanel.Get() != panel) CloseCurrentPanel();
    // Two nulls tell the particle controller that no player card is on screen; currency cards do
    // the same.
    if (auto* particles = cardPackCardParticleController.Get()) particles->ChangeCard(nullptr, nullptr);
    if (panel) panel->OpenPanel(static_cast<Card_Booster_SO&>(card));
    currentPanel = panel;
    if (auto* animation = cardPackOpeningAnimationController.Get()) animation->OnBoosterCard();
    ++currentCardIndex;
}

void CardPackOpeningPanel::ShowCurrency(Card_Base_SO& card) {
    CurrencyDetailsPanelInPackOpening* panel = currencyDetailsPanelInPackOpening.Get();
    if (currentPanel && currentPanel.Get() != panel) CloseCurrentPanel();
    if (auto* particles = cardPackCardParticleController.Get()) particles->ChangeCard(nullptr, nullptr);
    // Gold and cash cards both arrive here and are handled through their shared currency base.
    if (panel) panel->OpenPanel(static_cast<Card_Currency_SO&>(card));
    currentPanel = panel;
    if (auto* animation = cardPackOpeningAnimationController.Get()) animation->OnCurrencyCard();
    ++currentCardIndex;
}

// Because the index already counts the shown cards, with three cards the first three calls show
// one each and the fourth ends the card phase.
void CardPackOpeningPanel::MoveToNextStep() {
    if (currentCardIndex >= static_cast<int>(cards.size())) {
        OnCardsFinished();
        DisableSkip();
        return;
    }
    ShowNextCard();
    audioController->CardJumpUp();
}

// Ends the card phase at whatever card it has reached. The loot was granted and saved at the
// request, so the cards passed over are not lost.
void CardPackOpeningPanel::OnClickSkip() {
    DisableClick();
    DisableSkip();
    if (auto* animation = cardPackOpeningAnimationController.Get()) animation->ResetUiAnimator();
    OnCardsFinished();
}

void CardPackOpeningPanel::OnCardsFinished() {
    SetHandler(TouchHandler::None);
    if (auto* animation = cardPackOpeningAnimationController.Get()) animation->OnCardsFinished();
}

void CardPackOpeningPanel::SetScrollingBackGroundAndMaskColors() {
    if (!pack) return;
    const auto& look = GameContstansHolder_SO::Instance().RarityPlayerUiElementsDict()[pack->PackRarity()];
    UIEventManager::ShowScrollingBackground(look.scrollingBackGroundColor, ScrollingBackgroundType::Player);
    if (auto* summary = itemDetailPanelInCardPackOpening.Get()) summary->SetBackgroundColorBeforeOpen(pack->PackRarity());
}

// The summary receives the whole loot, including cards that a skip never showed.
void CardPackOpeningPanel::ShowAllCardsTogether() {
    CloseCurrentPanel();
    if (auto* summary = itemDetailPanelInCardPackOpening.Get()) summary->OpenDetailPanel(cards, pack);
    SetHandler(TouchHandler::None);
    if (remainingCount) remainingCount->gameObject().SetActive(false);
    if (auto* particles = cardPackCardParticleController.Get()) particles->DespawnParticle();
}

void CardPackOpeningPanel::EnablePlayerRenderTexture() {
    if (auto* panel = playerDetailsPanelInPackOpening.Get()) panel->InstantiateRenderRexture();
}

void CardPackOpeningPanel::EnableBoosterRenderTexture() {
    if (auto* panel = boosterDetailsPanelInPackOpening.Get()) panel->InstantiateRenderRexture();
}

void CardPackOpeningPanel::EnableCurrencyRenderTexture() {
    if (auto* panel = currencyDetailsPanelInPackOpening.Get()) panel->InstantiateRenderRexture();
}

// This is a new request, so it grants the pack again instead of replaying the loot on screen.
void CardPackOpeningPanel::OpenPackAndGetPackContents() {
    if (pack) UIEventManager::OpenCardPackOpenPanel(pack, shouldPackAnimationSpinBeforeOpening);
}

// Ignored while the panel is closed. ClosePanel subtracts the shown copies each time it runs and
// does not empty cards, so it must run once per opening.
void CardPackOpeningPanel::ClosePanelEvent() {
    if (IsOpen) ClosePanel();
}

void CardPackOpeningPanel::ClosePanel() {
    SetHandler(TouchHandler::None);
    UIEventManager::CloseScrollingBackground();
    UIEventManager::ShowTopMenu(TopInfoMenuTheme::LastThemeStateBeforeDontShow);
    CloseCurrentPanel();
    // The claim has cleared what this opening showed; later openings keep their own counts.
    for (std::size_t i = 0; i < cards.size() && i < shownCopies_.size(); ++i) {
        auto held = unclaimed_.find(cards[i]);
        // With 5 copies held and 2 shown here, 3 remain for the openings still waiting; when those
        // are closed too, the count reaches 0 and the entry is removed.
        if (held != unclaimed_.end() && (held->second -= shownCopies_[i]) <= 0) unclaimed_.erase(held);
    }
    SetCardOpeningPanelVisible(false);
    Queue_Object_Popup_Base::ClosePanel();
}

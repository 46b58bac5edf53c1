/*
 * Turns the inventory's filter and sort toggles into a list of cards for the host. Once Init has
 * bound them, a change of a toggle leads to OnAnyToggleChanged, which takes the open tab's whole
 * catalogue, filters and sorts it by the toggles and passes on the result. The toggles themselves
 * hold the choice; lastSortToggle_ only remembers the active one of the sort group. Code sets
 * toggles without notifying, so each path that wants a new list asks for the rebuild itself. Init
 * and OnPanelTypeChanged do not, and need a ShowByFilter call or a toggle change after them.
 */
#include "ui/cards/inventory/InventoryFilterDropdownController.h"

#include "core/data/AllBoosterCards_SO.h"
#include "core/data/AllPlayerCards_SO.h"

namespace {

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// A toggle that is not there counts as off, so its flag is never added.
bool IsOn(const engine::Handle<engine::Toggle>& toggle) { return toggle && toggle->isOn(); }

// A vector of derived pointers does not convert to one of base pointers, so they are converted one
// by one. The result is a copy, which keeps the later filtering and sorting away from the
// catalogue's own list.
template <typename T>
std::vector<Card_Base_SO*> AsBase(const std::vector<T*>& cards) {
    return {cards.begin(), cards.end()};
}

} // namespace

std::vector<InventoryFilterDropdownController::FlagToggle> InventoryFilterDropdownController::RarityToggles() const {
    return {{legendaryToggle, InventoryFilter::legendary},
            {epicToggle, InventoryFilter::epic},
            {commonToggle, InventoryFilter::common},
            {rareToggle, InventoryFilter::rare}};
}

// Only the open tab's conditions are returned, so a toggle left on in the other tab does not
// affect the list.
std::vector<InventoryFilterDropdownController::FlagToggle> InventoryFilterDropdownController::ConditionToggles() const {
    if (isCurrentPlayerPanel_) {
        return {{starupreadyToggle, InventoryFilter::starupready},
                {unlockedToggle, InventoryFilter::unlocked},
                {unassigned, InventoryFilter::unassigned}};
    }
    return {{oncooldownToggle, InventoryFilter::oncooldown}, {instockToggle, InventoryFilter::instock}};
}

// In the order the exclusive group looks for the active one.
std::vector<DoubleToggleWithText*> InventoryFilterDropdownController::SortToggles() const {
    // Missing toggles are left out here, so callers can use the pointers unchecked.
    std::vector<DoubleToggleWithText*> toggles;
    for (const auto& toggle : {starsToggle, unlockorderToggle, profitabilyToggle, stockcountToggle}) {
        if (toggle) toggles.push_back(toggle.Get());
    }
    return toggles;
}

void InventoryFilterDropdownController::Init(InventoryFilterDropdownHost& host) {
    // The host is kept by address and has to outlive the clicks bound below.
    host_ = &host;
    // Init may run again on a reopened scene: clear earlier bindings so that no click acts twice.
    for (const auto& button : {OpenCloseButton, HiddenCloseButton, ResetButton}) {
        if (button) button->onClick.RemoveAllListeners();
    }
    if (OpenCloseButton) OpenCloseButton->onClick.AddListener([this] { OpenCloseButtonClicked(); });
    if (HiddenCloseButton) HiddenCloseButton->onClick.AddListener([this] { OpenCloseButtonClicked(); });
    if (ResetButton) ResetButton->onClick.AddListener([this] { OnClickResetButton(); });
    if (HiddenCloseButton) HiddenCloseButton->gameObject().SetActive(false);

    for (DoubleToggleWithText* toggle : SortToggles()) {
        toggle->SetIsOnWithoutNotify(false);
        toggle->onValueChanged.RemoveAllListeners();
        // This listener has to come before the rebuild's. The other way round, clicking the active
        // sort off would rebuild the list while that toggle still reads as off, and so without its
        // sort.
        toggle->onValueChanged.AddListener([this, toggle](bool isOn) { OnSortToggleValueChanged(*toggle, isOn); });
        toggle->onValueChanged.AddListener([this](bool) { OnAnyToggleChanged(); });
    }
    for (const auto& toggle : {legendaryToggle, epicToggle, rareToggle, commonToggle, starupreadyToggle, unlockedToggle,
                               unassigned, oncooldownToggle, instockToggle}) {
        if (!toggle) continue;
        toggle->onValueChanged.RemoveAllListeners();
        toggle->onValueChanged.AddListener([this](bool) { OnAnyToggleChanged(); });
    }
    SetSortToggles(SortDefault);
    SetFilterToggles(FilterDefault);
}

void InventoryFilterDropdownController::OnPanelTypeChanged(bool PlayerOpened) {
    // The toggles keep their state across a tab change; only the tab read by later rebuilds and
    // the visible objects change.
    isCurrentPlayerPanel_ = PlayerOpened;
    for (const auto& object : playerTabObjects) SetShown(object, PlayerOpened);
    for (const auto& object : boosterTabObjects) SetShown(object, !PlayerOpened);
}

void InventoryFilterDropdownController::ShowByFilter(InventoryFilter filter, InventorySort sort) {
    // Both setters are silent, so the list is rebuilt once at the end and not once for each
    // toggle.
    SetFilterToggles(filter);
    SetSortToggles(sort);
    OnAnyToggleChanged();
}

void InventoryFilterDropdownController::ShowByFilter() { OnAnyToggleChanged(); }

void InventoryFilterDropdownController::OnClickResetButton() {
    SetSortToggles(SortDefault);
    SetFilterToggles(FilterDefault);
    OnAnyToggleChanged();
}

void InventoryFilterDropdownController::OpenCloseButtonClicked() {
    // The content's active flag is the only record of being open. Without content the dropdown
    // counts as closed, so each click takes the opening branch.
    const bool open = !(content && content->activeSelf());
    // This button runs the same handler and is active only while the dropdown is open, so that
    // pressing it closes the dropdown.
    if (HiddenCloseButton) HiddenCloseButton->gameObject().SetActive(open);
    SetShown(content, open);
    SetShown(background, open);
    if (OpenCloseButtonBgImage) OpenCloseButtonBgImage->sprite = open ? OpenedButtonSprite : ClosedButtonSprite;
    if (OpenCloseButtonImage) OpenCloseButtonImage->sprite = open ? CrossSprite : ArrowDownSprite;
    if (open && host_) host_->CloseCardMenus();
}

InventorySort InventoryFilterDropdownController::GetSort() const {
    // The booster tab reads the stock toggle alone, so a sort left on in the player tab is ignored
    // here.
    if (!isCurrentPlayerPanel_) {
        if (!stockcountToggle || !stockcountToggle->isOn()) return InventorySort::None;
        return stockcountToggle->SecondToggle() ? InventorySort::StockCountMore : InventorySort::StockCountLess;
    }
    const struct {
        const engine::Handle<DoubleToggleWithText>& toggle;
        InventorySort high, low;
    } sorts[] = {{starsToggle, InventorySort::StarsHigh, InventorySort::StarsLow},
                 {unlockorderToggle, InventorySort::UnlockOrderFirst, InventorySort::UnlockOrderLast},
                 {profitabilyToggle, InventorySort::ProfitabilityMost, InventorySort::ProfitabilityLeast}};
    // The first toggle that is on wins, and its second state picks the direction: profitability on
    // with a second state of false gives ProfitabilityLeast.
    for (const auto& sort : sorts) {
        if (sort.toggle && sort.toggle->isOn()) return sort.toggle->SecondToggle() ? sort.high : sort.low;
    }
    return InventorySort::None;
}

void InventoryFilterDropdownController::OnAnyToggleChanged() {
    const InventorySort sort = GetSort();
    std::vector<Card_Base_SO*> cards = isCurrentPlayerPanel_ ? AsBase(AllPlayerCards_SO::Instance().PlayerCards())
                                                             : AsBase(AllBoosterCards_SO::Instance().BoosterCards());
    InventoryFilter rarities = InventoryFilter::none;
    for (const auto& [toggle, flag] : RarityToggles()) {
        if (IsOn(toggle)) InventoryFilterExtensions::AddFilter(rarities, flag);
    }
    // No rarity chosen means every rarity.
    if (rarities == InventoryFilter::none) {
        rarities = InventoryFilter::legendary | InventoryFilter::epic | InventoryFilter::common | InventoryFilter::rare;
    }
    InventoryFilter conditions = InventoryFilter::none;
    for (const auto& [toggle, flag] : ConditionToggles()) {
        if (IsOn(toggle)) InventoryFilterExtensions::AddFilter(conditions, flag);
    }
    // Rarities are alternatives, while conditions must hold together. With legendary, epic,
    // unlocked and unassigned on, a card stays if it is legendary or epic and also both unlocked
    // and unassigned.
    cards = InventoryFilterExtensions::ApplyFilterAny(cards, rarities);
    cards = InventoryFilterExtensions::ApplyFilterAll(cards, conditions);
    // The default order is laid down first as the base for the chosen sort. Swapping the two calls
    // would let the default order overwrite the player's choice.
    InventorySortExtensions::SortInventoryDefault(cards);
    cards = InventorySortExtensions::SortInventory(std::move(cards), sort);
    // The flag tells the host which kind of card stands behind the base pointers.
    if (host_) host_->ShowFilteredCards(cards, isCurrentPlayerPanel_);
}

// Runs before the rebuild of the same change: the sort toggles are one exclusive group, and
// clicking the active one off flips its direction instead.
void InventoryFilterDropdownController::OnSortToggleValueChanged(DoubleToggleWithText& changed, bool isOn) {
    if (isOn) {
        // The previous toggle goes off first, so that the search below does not stop at it. With
        // stars active and profitability clicked, stars goes off and profitability is remembered.
        // The group spans both tabs: turning on the stock toggle also clears an active player
        // sort.
        DoubleToggleWithText* previous = lastSortToggle_.Get();
        if (previous && previous != &changed) previous->SetIsOnWithoutNotify(false);
        for (DoubleToggleWithText* toggle : SortToggles()) {
            if (toggle->isOn()) {
                lastSortToggle_ = toggle;
                break;
            }
        }
        return;
    }
    // The click has already turned the active toggle off. From StarsHigh, the second state goes
    // from true to false and the toggle is put back on, so the rebuild that follows reads
    // StarsLow. Putting it back on silently keeps this handler from being entered again.
    if (&changed == lastSortToggle_.Get()) {
        changed.SecondToggle(!changed.SecondToggle());
        changed.SetIsOnWithoutNotify(true);
    }
}

void InventoryFilterDropdownController::SetSortToggles(InventorySort sort) {
    for (DoubleToggleWithText* toggle : SortToggles()) toggle->SetIsOnWithoutNotify(false);
    DoubleToggleWithText* matching = nullptr;
    bool high = false;
    // Each high case sets the flag and falls into its low case to share the toggle: StarsHigh
    // gives starsToggle with true, StarsLow the same toggle with false.
    switch (sort) {
    case InventorySort::None: return; // the remembered active toggle stays
    case InventorySort::StarsHigh: high = true; [[fallthrough]];
    case InventorySort::StarsLow: matching = starsToggle.Get(); break;
    case InventorySort::UnlockOrderFirst: high = true; [[fallthrough]];
    case InventorySort::UnlockOrderLast: matching = unlockorderToggle.Get(); break;
    case InventorySort::ProfitabilityMost: high = true; [[fallthrough]];
    case InventorySort::ProfitabilityLeast: matching = profitabilyToggle.Get(); break;
    case InventorySort::StockCountMore: high = true; [[fallthrough]];
    case InventorySort::StockCountLess: matching = stockcountToggle.Get(); break;
    }
    // If the wanted toggle is missing, every sort toggle stays off and the remembered one is
    // unchanged.
    if (!matching) return;
    matching->SetIsOnWithoutNotify(true);
    matching->SecondToggle(high);
    // Silent setting bypasses OnSortToggleValueChanged, so the active toggle is recorded here.
    // Otherwise the first click on a preset sort would switch it off instead of flipping its
    // direction.
    lastSortToggle_ = matching;
}

void InventoryFilterDropdownController::SetFilterToggles(InventoryFilter filter) {
    // The table covers both tabs, whichever is open, and each toggle is set either on or off. A
    // filter of legendary and instock turns those two on and clears the other seven, so nothing
    // remains from an earlier choice.
    const FlagToggle all[] = {{legendaryToggle, InventoryFilter::legendary}, {epicToggle, InventoryFilter::epic},
                              {rareToggle, InventoryFilter::rare},           {commonToggle, InventoryFilter::common},
                              {starupreadyToggle, InventoryFilter::starupready},
                              {unlockedToggle, InventoryFilter::unlocked},   {unassigned, InventoryFilter::unassigned},
                              {oncooldownToggle, InventoryFilter::oncooldown},
                              {instockToggle, InventoryFilter::instock}};
    for (const auto& [toggle, flag] : all) {
        if (toggle) toggle->SetIsOnWithoutNotify(InventoryFilterExtensions::HasFilter(filter, flag));
    }
}

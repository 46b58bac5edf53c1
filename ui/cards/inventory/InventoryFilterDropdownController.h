#pragma once

#include "ui/cards/inventory/DoubleToggleWithText.h"
#include "ui/cards/inventory/InventoryFilterExtensions.h"
#include "ui/cards/inventory/InventorySortExtensions.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

#include <string>
#include <vector>

class Card_Base_SO;

// What the dropdown drives on the inventory: the shown list of one tab, and its card menus.
class InventoryFilterDropdownHost {
public:
    virtual ~InventoryFilterDropdownHost() = default;
    // The tab's cards after the filters and the sort; playerTab tells the kind.
    virtual void ShowFilteredCards(const std::vector<Card_Base_SO*>& cards, bool playerTab) = 0;
    virtual void CloseCardMenus() = 0;
};

// The inventory's filter and sort dropdown. Its toggles are the only store of the current filter
// and sort: every change rebuilds the shown list from the whole catalogue of the tab.
class InventoryFilterDropdownController : public engine::Component {
public:
    // Shown for one tab each.
    std::vector<engine::Handle<engine::GameObject>> playerTabObjects;
    std::vector<engine::Handle<engine::GameObject>> boosterTabObjects;

    std::string CrossSprite, ArrowDownSprite, OpenedButtonSprite, ClosedButtonSprite;
    engine::Handle<engine::Image> OpenCloseButtonBgImage, OpenCloseButtonImage;
    engine::Handle<engine::Button> OpenCloseButton, ResetButton;
    engine::Handle<engine::Button> HiddenCloseButton; // a full-screen catcher that closes the dropdown
    engine::Handle<engine::GameObject> background, content;

    engine::Handle<engine::Toggle> legendaryToggle, epicToggle, rareToggle, commonToggle;
    engine::Handle<DoubleToggleWithText> starsToggle, unlockorderToggle, profitabilyToggle; // player tab
    engine::Handle<DoubleToggleWithText> stockcountToggle;                                   // booster tab
    engine::Handle<engine::Toggle> starupreadyToggle, unlockedToggle, unassigned;            // player tab
    engine::Handle<engine::Toggle> oncooldownToggle, instockToggle;                          // booster tab

    // Used at start and by the reset button.
    InventoryFilter FilterDefault = InventoryFilter::none;
    InventorySort SortDefault = InventorySort::None;

    void Init(InventoryFilterDropdownHost& host);
    void OnPanelTypeChanged(bool PlayerOpened);
    // Sets the toggles from the values, then rebuilds.
    void ShowByFilter(InventoryFilter filter, InventorySort sort);
    // Rebuilds with the toggles as they are.
    void ShowByFilter();
    void OnClickResetButton();
    void OpenCloseButtonClicked();

    // The sort the toggles of the shown tab choose.
    InventorySort GetSort() const;
    bool IsCurrentPlayerPanel() const { return isCurrentPlayerPanel_; }
    DoubleToggleWithText* LastSortToggle() const { return lastSortToggle_.Get(); }

private:
    struct FlagToggle {
        engine::Handle<engine::Toggle> toggle;
        InventoryFilter flag;
    };
    std::vector<FlagToggle> RarityToggles() const;
    std::vector<FlagToggle> ConditionToggles() const;
    std::vector<DoubleToggleWithText*> SortToggles() const;

    void OnAnyToggleChanged();
    void OnSortToggleValueChanged(DoubleToggleWithText& changed, bool isOn);
    void SetSortToggles(InventorySort sort);
    void SetFilterToggles(InventoryFilter filter);

    InventoryFilterDropdownHost* host_ = nullptr;
    bool isCurrentPlayerPanel_ = true;
    engine::Handle<DoubleToggleWithText> lastSortToggle_;
};

#pragma once

#include "ui/shell/buttons/Button_Base.h"

#include <functional>
#include <string>

// Opens a store item's detail popup through the action its store front set, and reports the item.
class OpenStoreItemDetail_Button final : public Button_Base {
public:
    // storeItemName: the asset name of the item, which picks its report.
    void SetButtonAction(std::function<void()> action, std::string storeItemName);

protected:
    void OnClick() override;

private:
    std::function<void()> openStoreItemDetailAction;
    std::string _storeItemName;
};

#pragma once

#include "ui/shell/Panel_Base.h"

// A plain panel outside the queue that the back key closes.
class BasicPanel : public Panel_Base {
public:
    using Panel_Base::ShowPanel;
    // Opens the panel, whatever the value.
    void ShowPanel(bool value);
    void OnAndroidBackButtonClicked() override { ClosePanel(); }
};

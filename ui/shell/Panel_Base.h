#pragma once

#include "engine/core/Component.h"

// Base of every screen panel.
class Panel_Base : public engine::Component {
public:
    bool IsOpen = false;
    bool isPanelFullPanel = false; // the panel covers the court

    virtual void OpenPanel() { IsOpen = true; }
    virtual void ClosePanel() { IsOpen = false; }
};

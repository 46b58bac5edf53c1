#pragma once

#include "ui/shell/buttons/Button_Base.h"

#include <functional>
#include <utility>

// A button bound to one operation of the screen that holds it; its builder gives the operation.
class PanelAction_Button final : public Button_Base {
public:
    void Bind(std::function<void()> operation) { action = std::move(operation); }

protected:
    void OnClick() override {
        if (action) action();
    }

private:
    std::function<void()> action;
};

#pragma once

#include "ui/shell/buttons/Button_Base.h"
#include "core/data/GameEnums.h"
#include "engine/tween/Tween.h"

class OneAdTimeLimitedPopupData;

// A button the time-limited one-ad offers (among the store) put up for one of their offers. The
// offer's data stays the store's; the offer's rewarded kind comes with it, for the report.
class IOneAdTimeLimitedButton {
public:
    virtual ~IOneAdTimeLimitedButton() = default;
    virtual void Init(OneAdTimeLimitedPopupData* data, RewardedType offerType) = 0;
};

// Slides in from the left as the first of its row and opens its offer's popup.
class OneAdTimeLimited_Button final : public Button_Base, public IOneAdTimeLimitedButton {
public:
    void Init(OneAdTimeLimitedPopupData* data, RewardedType offerType) override;
    void OnDisable() override;

protected:
    void OnClick() override;

private:
    OneAdTimeLimitedPopupData* data = nullptr;
    RewardedType offerType = RewardedType::OneAdTimeLimited_Cash;
    engine::tween::TweenHandle tween;
};

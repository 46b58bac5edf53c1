#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class IPerkRerollButton;
class Map_PassiveAbilityBase_SO;
class Map_SO;
class ReRollCourtPerkOpenPopupButton;
class ReRollCourtPerkRewardedButton;

// One court perk row: active, unlocked but not active, or locked until a court level, with the
// reroll button of an unlocked perk (for an ad, or one that opens the reroll popup).
class CourtPerkUI : public engine::Component {
public:
    enum class Look { Hidden, Active, Disabled, Locked };

    engine::Handle<engine::Image> perkPanelBackgroundImage, perkIndicatorImage;
    engine::Handle<engine::GameObject> conditionPanel;
    engine::Handle<engine::Text> perkText, conditionText, lockedText;
    engine::Color activePerkPanelBackgroundColor, deactivePerkPanelBackgroundColor, perkPanelLockedBackgroundColor;
    engine::Color activeIndicatorColor, deactiveIndicatorColor, lockedIndicatorColor;
    engine::Color activePerkTextColor, deactivePerkTextColor;
    // Either may be absent; the rewarded one is used when present.
    engine::Handle<ReRollCourtPerkOpenPopupButton> reRollCourtPerkOpenPopupButton;
    engine::Handle<ReRollCourtPerkRewardedButton> reRollCourtPerkRewardedButton;

    // Shows perk `perkOrder` of the court as the court's level and the perk's running copy say.
    void Init(Map_SO& court, const Map_PassiveAbilityBase_SO& perk, int perkOrder);
    void SetResetPerk();
    void SetActivePerk();
    void SetDisablePerk();
    void SetLockedPerk();

    Look look() const { return look_; }
    bool isPerkUnlocked() const { return isPerkUnlocked_; }
    int perkOrder() const { return perkOrder_; }
    // The court level perk `perkOrder` of the court unlocks at; 0 when the court has no entry.
    static int UnlockLevel(const Map_SO& court, int perkOrder);

private:
    void ShowUnlocked(Look look, engine::Color background, engine::Color indicator, engine::Color text);
    IPerkRerollButton* RerollButton() const;

    Map_SO* map = nullptr;
    const Map_PassiveAbilityBase_SO* perk = nullptr;
    int perkOrder_ = -1;
    bool isPerkUnlocked_ = false;
    Look look_ = Look::Hidden;
};

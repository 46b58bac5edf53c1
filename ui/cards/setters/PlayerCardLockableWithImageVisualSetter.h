#pragma once

#include "ui/cards/setters/PlayerCardWithImageVisualSetter.h"

#include "engine/core/Math.h"

#include <array>
#include <string>

// A player card that may be shown locked: lock icon, grey name and locked background, and the
// court marker of a seated player.
class PlayerCardLockableWithImageVisualSetter : public PlayerCardWithImageVisualSetter {
public:
    bool useLockedStatus = false;
    engine::Handle<engine::GameObject> lockIcon;                  // optional
    engine::Handle<AsyncImageSpriteSetter> courtIconAddrImSpSetter; // optional
    // The court marker's sprite: default, Brazilian Portuguese, Russian.
    std::array<std::string, 3> assignedIconReferences;
    engine::Color nameTextColorForGrayedOut{0.5f, 0.5f, 0.5f, 1};

    using PlayerCardWithImageVisualSetter::SetCardProperties;
    virtual void SetCardProperties(Card_Player_SO& playerCard, bool useLocked);
    virtual void SetLockStatus();
    void SetCourtIcon();

    void SetCardName(Card_Base_SO& card) override;
    void SetBackground(Card_Base_SO& card) override;

    // The court marker's reference for a language code.
    const std::string& AssignedIconFor(const std::string& languageCode) const;

protected:
    bool ShowsLocked() const;
};

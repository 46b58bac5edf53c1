#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Card_Base_SO;
class CardWithImageVisualSetter_Base;

// What a screen talks to when it wants a card drawn: turns a card into the setter calls of its kind.
class CardWithImageController : public engine::Component {
public:
    engine::Handle<CardWithImageVisualSetter_Base> visualSetter;

    virtual void SetVisual(Card_Base_SO& card);
    // Before the item goes back to its pool.
    void InitOnDisable();

protected:
    // The setter as the kind expects it, or none when another kind is wired.
    template <typename Setter>
    Setter* SetterAs() const {
        return dynamic_cast<Setter*>(visualSetter.Get());
    }
};

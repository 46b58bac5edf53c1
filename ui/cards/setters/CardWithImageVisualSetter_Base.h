#pragma once

#include "ui/shell/widgets/SpriteSetterAdapter.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>

class AsyncImageSpriteSetter;
class Card_Base_SO;
struct PlayerUIElementsForRarity;
namespace engine {
class GameObject;
}

// Makes an authored object (a marker, an icon) under parent.
using CardObjectTemplate = std::function<engine::GameObject&(engine::GameObject& parent)>;

// Draws one card on its card object: fills the name, background, picture and new-card marker from
// a card definition. The kinds override the steps they draw differently; a setter never changes
// game state. Optional references left empty skip their step.
class CardWithImageVisualSetter_Base : public engine::Component {
public:
    engine::Handle<engine::Text> nameText;
    std::unique_ptr<SpriteSetterAdapter> backgroundImage;
    engine::Handle<AsyncImageSpriteSetter> cardImage;           // optional
    engine::Handle<engine::RectTransform> newCardIconPosition; // optional
    CardObjectTemplate newCardIconPrefab;                      // optional

    // Name, picture, background and new-card marker, in this order.
    virtual void SetBasicCardProperties(Card_Base_SO& card);
    virtual void SetCardName(Card_Base_SO& card);
    virtual void SetCardSprite(Card_Base_SO& card);
    virtual void SetBackground(Card_Base_SO& card);
    // True when a marker was made. Each call on an unseen card makes one more.
    virtual bool SetNewCardIcon(Card_Base_SO& card);
    // Before the card object goes back to its pool.
    virtual void InitOnDisable() {}

protected:
    static const PlayerUIElementsForRarity& RarityLook(const Card_Base_SO& card);
    // Makes an object from a template placed where at is, as a child of this setter's object.
    engine::GameObject& MakeAt(const CardObjectTemplate& make, const engine::RectTransform& at);
    void SetBackgroundSprite(const std::string& sprite);
};

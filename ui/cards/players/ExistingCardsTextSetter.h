#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

#include <string>

class Card_Player_SO;

// "<sprite=6> 3/5": the cards a player holds against the cards its next star needs, both counted
// from the previous star's threshold, as the card-count bar counts them.
class ExistingCardsTextSetter : public engine::Component {
public:
    engine::Handle<engine::Text> existingCardsText;

    void Init(const Card_Player_SO& player);

private:
    std::string text_; // reused: rewriting the count allocates nothing once grown
};

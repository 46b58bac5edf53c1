#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

#include <string>

// The "x3" badge of a card in a store or pack list: how many copies the card gives. Shown exactly
// when the count is not 0.
class CardCountToGiveUI : public engine::Component {
public:
    engine::Handle<engine::Text> cardCountText;

    void Init(int n);

private:
    std::string text_; // reused, so that a list rebuild allocates nothing once warm
};

// The "featured" ribbon of a card in a store or pack list.
class FeaturedUI : public engine::Component {
public:
    void Init(bool isFeatured);
};

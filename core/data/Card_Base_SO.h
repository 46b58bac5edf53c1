#pragma once

#include "core/data/CardEnums.h"
#include "core/data/GameEnums.h"
#include "core/data/ValueCells.h"

#include <string>

namespace engine {
class DataReader;
}

// The base of every card definition: the authored description and the card's run-time state
// (counts, new-card markers), which the save records copy in and out.
class Card_Base_SO {
public:
    virtual ~Card_Base_SO() = default;

    int id = 0;
    std::string small_Card_Visual;    // asset address of the small card picture
    std::string renderTextureTemplate; // asset address of the model in 3D card views
    std::string card_Name;
    std::string nameLocalizationKey;
    IntVariable cardCount;
    int newCardCountAtLastOpen = 0;
    int newCardCount = 0;
    unsigned int lastCardUpdate = 0;
    SeenStatus newCardIconSeenStatus = SeenStatus::Seen;
    Rarity rarity = Rarity::COMMON;

    // The kinds answer with their own constant; setting stores the value in the base field.
    virtual CardType type() const { return type_; }
    virtual void type(CardType value) { type_ = value; }
    virtual std::string LocalizedName() const;
    virtual void SetToDefaultValues();

    int Id() const { return id; }
    Rarity GetRarity() const { return rarity; }
    IntVariable& CardCount() { return cardCount; }
    const IntVariable& CardCount() const { return cardCount; }
    int NewCardCount() const { return newCardCount; }
    void NewCardCount(int value) { newCardCount = value; }
    int NewCardCountAtLastOpen() const { return newCardCountAtLastOpen; }
    void NewCardCountAtLastOpen(int value) { newCardCountAtLastOpen = value; }
    unsigned int LastCardUpdate() const { return lastCardUpdate; }
    void LastCardUpdate(unsigned int value) { lastCardUpdate = value; }
    const std::string& CardName() const { return card_Name; }
    void CardName(std::string value) { card_Name = std::move(value); }
    const std::string& SmallCardVisual() const { return small_Card_Visual; }
    void SmallCardVisual(std::string value) { small_Card_Visual = std::move(value); }
    const std::string& RenderTextureTemplate() const { return renderTextureTemplate; }

    SeenStatus NewCardIconSeenStatus() const { return newCardIconSeenStatus; }
    // Seen also clears both new-card counters.
    void NewCardIconSeenStatus(SeenStatus value);

protected:
    // The authored members every kind shares: id, name, nameLocalizationKey, rarity,
    // smallCardVisual, renderTextureTemplate.
    void LoadBase(const engine::DataReader& data);

private:
    CardType type_ = CardType::PlayerCard;
};

#include "engine/assets/DataReader.h"

#include <memory>
#include <set>
#include <vector>

// Reads a list of definitions of one kind (each with T::Load); a repeated id fails naming the entry.
template <typename T>
std::vector<std::unique_ptr<T>> LoadDefinitionList(const engine::DataReader& list) {
    std::vector<std::unique_ptr<T>> items;
    std::set<int> ids;
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const auto entry = list.At(i);
        auto item = std::make_unique<T>();
        item->Load(entry);
        if (!ids.insert(item->id).second) entry["id"].Fail("id " + std::to_string(item->id) + " is used twice");
        items.push_back(std::move(item));
    }
    return items;
}

template <typename T>
std::vector<T*> Pointers(const std::vector<std::unique_ptr<T>>& items) {
    std::vector<T*> result;
    for (const auto& item : items) result.push_back(item.get());
    return result;
}

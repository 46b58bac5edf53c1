/*
 * Carries booster card counts between the live cards, a map keyed by card id, and JSON. On the way
 * in, FromJson builds the map, CheckRanges corrects it in place and Apply copies it to the cards,
 * so CheckRanges has to run before Apply for its bounds to reach them. On the way out, the map is
 * refilled from the cards before Write.
 */
#include "core/save/AllBoosterData.h"

#include "core/save/RecordRefill.h"

#include "core/data/AllBoosterCards_SO.h"
#include "core/text/VDebug.h"

#include <algorithm>
#include <limits>
#include <string>

using savejson::Json;

void BoosterVariablesData::SetBoosterVariablesWithLoadedData(Card_Booster_SO& card) const { card.cardCount.SetValue(CardCount); }

AllBoosterData AllBoosterData::CreateBoosterVariablesDataForAllBoosters(const AllBoosterCards_SO& cards) {
    AllBoosterData data;
    // Entries are keyed by id, so two cards sharing an id would end up with one entry.
    for (const Card_Booster_SO* card : cards.BoosterCards()) data.boosterVariablesDatas[card->id] = BoosterVariablesData{};
    return data;
}

void AllBoosterData::SetBoosterDataValuesToBoosterVariableValuesForSaving(const AllBoosterCards_SO& cards) {
    savejson::Refill(boosterVariablesDatas, cards.BoosterCards(), [](const Card_Booster_SO& card) { return card.id; },
                     [](BoosterVariablesData& entry, const Card_Booster_SO& card) { entry = BoosterVariablesData{card.cardCount.Value()}; });
}

void AllBoosterData::Apply(AllBoosterCards_SO& cards) const {
    const auto& list = cards.BoosterCards();
    for (const auto& [id, entry] : boosterVariablesDatas) {
        auto it = std::find_if(list.begin(), list.end(), [id = id](const Card_Booster_SO* c) { return c->id == id; });
        if (it == list.end()) {
            VDebug::LogError("Save den gelen " + std::to_string(id) + " ID'li booster oyunda bulunamadı");
            continue;
        }
        entry.SetBoosterVariablesWithLoadedData(**it);
    }
}

void AllBoosterData::CheckRanges() {
    // Bound edits the entry through the reference, hence auto&. For id 7 the label reads "1:
    // booster 7: 1", the path of keys to the value.
    for (auto& [id, entry] : boosterVariablesDatas)
        savejson::Bound(entry.CardCount, 0, savejson::kMostCount, "1: booster " + std::to_string(id) + ": 1");
}

void AllBoosterData::Write(savejson::Writer& w) const {
    savejson::WriteIdDictionary(w, boosterVariablesDatas, [&w](const BoosterVariablesData& e) { savejson::Write(w, "1", e.CardCount); });
}

AllBoosterData AllBoosterData::FromJson(const Json& r) {
    AllBoosterData d;
    d.boosterVariablesDatas = savejson::ReadIdDictionary<BoosterVariablesData>(r, [](const Json& e) {
        BoosterVariablesData entry;
        savejson::Read(e, "1", entry.CardCount);
        return entry;
    });
    return d;
}

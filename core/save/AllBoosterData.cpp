#include "core/save/AllBoosterData.h"

#include "core/data/AllBoosterCards_SO.h"
#include "core/text/VDebug.h"

#include <algorithm>
#include <limits>
#include <string>

using savejson::Json;

void BoosterVariablesData::SetBoosterVariablesWithLoadedData(Card_Booster_SO& card) const { card.cardCount.SetValue(CardCount); }

AllBoosterData AllBoosterData::CreateBoosterVariablesDataForAllBoosters(const AllBoosterCards_SO& cards) {
    AllBoosterData data;
    for (const Card_Booster_SO* card : cards.BoosterCards()) data.boosterVariablesDatas[card->id] = BoosterVariablesData{};
    return data;
}

void AllBoosterData::SetBoosterDataValuesToBoosterVariableValuesForSaving(const AllBoosterCards_SO& cards) {
    boosterVariablesDatas.clear();
    for (const Card_Booster_SO* card : cards.BoosterCards()) boosterVariablesDatas[card->id] = BoosterVariablesData{card->cardCount.Value()};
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

void AllBoosterData::CheckRanges() const {
    for (const auto& [id, entry] : boosterVariablesDatas)
        savejson::RequireRange(entry.CardCount, 0, std::numeric_limits<int>::max(), "1: booster " + std::to_string(id) + ": 1");
}

Json AllBoosterData::ToJson() const {
    return savejson::WriteIdDictionary(boosterVariablesDatas, [](const BoosterVariablesData& e) { return Json{{"1", e.CardCount}}; });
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

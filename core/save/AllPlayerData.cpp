/*
 * Carries each player card's stars, stat levels, stamina and flags between the live cards, a map
 * keyed by card id, and JSON. From and SetPlayerVariablesWithLoadedData mirror each other field by
 * field, as do the two JSON methods, so a new field has to be added to all four. CheckRanges both
 * rejects and corrects entries, and therefore belongs between FromJson and Apply. Card counts are
 * saved relative to the current star, while the live card holds a total.
 */
#include "core/save/AllPlayerData.h"

#include "core/save/RecordRefill.h"

#include "core/data/AllPlayerCards_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/StarCardCounts.h"
#include "core/text/VDebug.h"

#include <algorithm>
#include <string>

using savejson::Json;

PlayerVariablesData PlayerVariablesData::From(const Card_Player_SO& card) {
    PlayerVariablesData d;
    const auto& levels = card.statLevelsSo;
    d.starCount = card.starLevel.Value();
    // The live card counts all copies, the record only those towards the current star. The
    // conversion needs the star count, so d.starCount is filled first.
    d.cardAmountAtCurrentStar = cardcounts::GetRelativeCardCountFromTotalCardCount(card.rarity, d.starCount, card.cardCount.Value());
    d.moneyPerShotLevel = levels.moneyPerShot_Level.Value();
    d.speedLevel = levels.speed_Level.Value();
    d.accuracyLevel = levels.accuracy_Level.Value();
    d.criticalLevel = levels.critical_Level.Value();
    d.moneyPerShotSubLevel = levels.moneyPerShot_SubLevel.Value();
    d.speedSubLevel = levels.speed_SubLevel.Value();
    d.accuracySubLevel = levels.accuracy_SubLevel.Value();
    d.criticalSubLevel = levels.critical_SubLevel.Value();
    d.moneyPerShotActualLevel = levels.moneyPerShot_ActualLevel;
    d.speedActualLevel = levels.speed_ActualLevel;
    d.accuracyActualLevel = levels.accuracy_ActualLevel;
    d.criticalActualLevel = levels.critical_ActualLevel;
    d.lastCardUpdate = card.lastCardUpdate;
    d.unlockTimeInt = card.unlockTimeInt;
    d.stamina = card.stamina.Value();
    d.lockStatus = card.lockStatus;
    d.newCardIconSeenStatus = card.newCardIconSeenStatus;
    d.IsPerkNotificationSeen = card.IsPerkNotificationSeen;
    return d;
}

void PlayerVariablesData::SetPlayerVariablesWithLoadedData(Card_Player_SO& card) const {
    auto& levels = card.statLevelsSo;
    card.starLevel.SetValue(starCount);
    // The inverse of the conversion in From. It takes the star count from the record but the
    // rarity from the live card, so the restored total follows the rarity the card has now.
    card.cardCount.SetValue(cardcounts::GetTotalCardCountFromRelativeCardCount(card.rarity, starCount, cardAmountAtCurrentStar));
    levels.moneyPerShot_Level.SetValue(moneyPerShotLevel);
    levels.speed_Level.SetValue(speedLevel);
    levels.accuracy_Level.SetValue(accuracyLevel);
    levels.critical_Level.SetValue(criticalLevel);
    levels.moneyPerShot_SubLevel.SetValue(moneyPerShotSubLevel);
    levels.speed_SubLevel.SetValue(speedSubLevel);
    levels.accuracy_SubLevel.SetValue(accuracySubLevel);
    levels.critical_SubLevel.SetValue(criticalSubLevel);
    levels.moneyPerShot_ActualLevel = moneyPerShotActualLevel;
    levels.speed_ActualLevel = speedActualLevel;
    levels.accuracy_ActualLevel = accuracyActualLevel;
    levels.critical_ActualLevel = criticalActualLevel;
    card.lastCardUpdate = lastCardUpdate;
    card.unlockTimeInt = unlockTimeInt;
    card.stamina.SetValue(stamina);
    card.lockStatus = lockStatus;
    card.NewCardIconSeenStatus(newCardIconSeenStatus);
    card.IsPerkNotificationSeen = IsPerkNotificationSeen;
    // This flag is not part of the record, so it is cleared here; otherwise a lock set before the
    // load would outlast it.
    card.IsStaminaLocked = false;
}

void PlayerVariablesData::Write(savejson::Writer& w) const {
    w.BeginObject();
    // The keys go from "0" to "2" with no "1" between them. They are the saved format: FromJson
    // reads the same numbers, and renumbering on one side would put values into the wrong fields.
    savejson::Write(w, "0", cardAmountAtCurrentStar);
    savejson::Write(w, "2", starCount);
    savejson::Write(w, "3", moneyPerShotLevel);
    savejson::Write(w, "4", speedLevel);
    savejson::Write(w, "5", accuracyLevel);
    savejson::Write(w, "6", criticalLevel);
    savejson::Write(w, "7", moneyPerShotSubLevel);
    savejson::Write(w, "8", speedSubLevel);
    savejson::Write(w, "9", accuracySubLevel);
    savejson::Write(w, "10", criticalSubLevel);
    savejson::Write(w, "11", moneyPerShotActualLevel);
    savejson::Write(w, "12", speedActualLevel);
    savejson::Write(w, "13", accuracyActualLevel);
    savejson::Write(w, "14", criticalActualLevel);
    savejson::Write(w, "15", lastCardUpdate);
    savejson::Write(w, "16", unlockTimeInt);
    savejson::Write(w, "17", stamina);
    // Both enums are stored as their numbers, so the order of their enumerators is part of the
    // save format.
    savejson::Write(w, "18", static_cast<int>(lockStatus));
    savejson::Write(w, "19", static_cast<int>(newCardIconSeenStatus));
    savejson::Write(w, "20", IsPerkNotificationSeen);
    w.EndObject();
}

PlayerVariablesData PlayerVariablesData::FromJson(const Json& r) {
    savejson::RequireObject(r, "1");
    PlayerVariablesData d;
    savejson::Read(r, "0", d.cardAmountAtCurrentStar);
    savejson::Read(r, "2", d.starCount);
    savejson::Read(r, "3", d.moneyPerShotLevel);
    savejson::Read(r, "4", d.speedLevel);
    savejson::Read(r, "5", d.accuracyLevel);
    savejson::Read(r, "6", d.criticalLevel);
    savejson::Read(r, "7", d.moneyPerShotSubLevel);
    savejson::Read(r, "8", d.speedSubLevel);
    savejson::Read(r, "9", d.accuracySubLevel);
    savejson::Read(r, "10", d.criticalSubLevel);
    savejson::Read(r, "11", d.moneyPerShotActualLevel);
    savejson::Read(r, "12", d.speedActualLevel);
    savejson::Read(r, "13", d.accuracyActualLevel);
    savejson::Read(r, "14", d.criticalActualLevel);
    savejson::Read(r, "15", d.lastCardUpdate);
    savejson::Read(r, "16", d.unlockTimeInt);
    savejson::Read(r, "17", d.stamina);
    // Unlike the plain numbers above, enum values are read together with a limit, given here as an
    // enumerator's number. Check this argument when the enum changes.
    savejson::ReadEnum(r, "18", d.lockStatus, static_cast<int>(LockStatus::UNLOCKED));
    savejson::ReadEnum(r, "19", d.newCardIconSeenStatus, static_cast<int>(SeenStatus::Not_Seen));
    savejson::Read(r, "20", d.IsPerkNotificationSeen);
    return d;
}

AllPlayerData AllPlayerData::CreatePlayerVariablesDataForAllPlayers(const AllPlayerCards_SO& cards) {
    AllPlayerData data;
    // Each card gets a default record; nothing is read from the live card but its id.
    for (const Card_Player_SO* card : cards.PlayerCards()) data.playerVariablesDatas[card->id] = PlayerVariablesData{};
    return data;
}

void AllPlayerData::SetPlayerDataValuesToPlayerVariableValuesForSaving(const AllPlayerCards_SO& cards) {
    // The callback replaces the whole entry with a new one built by From, so no value from an
    // earlier save can remain in it.
    savejson::Refill(playerVariablesDatas, cards.PlayerCards(), [](const Card_Player_SO& card) { return card.id; },
                     [](PlayerVariablesData& entry, const Card_Player_SO& card) { entry = PlayerVariablesData::From(card); });
}

void AllPlayerData::Apply(AllPlayerCards_SO& cards) const {
    const auto& list = cards.PlayerCards();
    for (const auto& [id, entry] : playerVariablesDatas) {
        auto it = std::find_if(list.begin(), list.end(), [id = id](const Card_Player_SO* c) { return c->id == id; });
        // An entry whose card is gone is logged and passed over, and the remaining entries are
        // still applied.
        if (it == list.end()) {
            VDebug::LogError("Save den gelen " + std::to_string(id) + " ID'li player oyunda bulunamadı");
            continue;
        }
        entry.SetPlayerVariablesWithLoadedData(**it);
    }
}

// Two policies are at work. Stars and stat levels outside their range are refused through
// RequireRange, while the card amount and stamina are brought into range in place, which is why
// this method is not const.
void AllPlayerData::CheckRanges(const AllPlayerCards_SO& cards) {
    const auto& constants = GameContstansHolder_SO::Instance();
    const auto& list = cards.PlayerCards();
    for (auto& [id, entry] : playerVariablesDatas) {
        auto it = std::find_if(list.begin(), list.end(), [id = id](const Card_Player_SO* c) { return c->id == id; });
        if (it == list.end()) continue; // skipped with its error line when applied
        const Rarity rarity = (*it)->rarity;
        const std::string at = "1: player " + std::to_string(id) + ": ";
        // Has to stay ahead of the next statement, which uses the star count as an array index. A
        // count of -1 cast to std::size_t would become a huge index.
        savejson::RequireRange(entry.starCount, 0, constants.StarCounts()[rarity], at + "2");
        // The highest stat level, looked up by star count first and rarity second. It is shared by
        // the four stats, while the sub-level limit is worked out for each stat.
        const int cap = constants.PlayerMaxStatLevels()[static_cast<std::size_t>(entry.starCount)][static_cast<std::size_t>(rarity)];
        const struct {
            StatType stat;
            int level, subLevel, actualLevel;
        } stats[] = {
            {StatType::MONEY_PER_BASKET, entry.moneyPerShotLevel, entry.moneyPerShotSubLevel, entry.moneyPerShotActualLevel},
            {StatType::SPEED, entry.speedLevel, entry.speedSubLevel, entry.speedActualLevel},
            {StatType::ACCURACY, entry.accuracyLevel, entry.accuracySubLevel, entry.accuracyActualLevel},
            {StatType::CRITICAL, entry.criticalLevel, entry.criticalSubLevel, entry.criticalActualLevel},
        };
        for (const auto& s : stats) {
            // The enum's number picks the JSON key for the messages. With n = 1 the keys are 4, 8
            // and 12, which are the speed fields in Write. This depends on StatType numbering its
            // stats from 0 in the order of the keys: money, speed, accuracy, critical.
            const auto n = static_cast<int>(s.stat);
            const int perLevel = GameContstansHolder_SO::GetMaxStatSubLevel(entry.starCount, rarity, s.level, s.stat);
            savejson::RequireRange(s.level, 1, cap, at + std::to_string(3 + n));
            savejson::RequireRange(s.subLevel, 1, perLevel, at + std::to_string(7 + n));
            // The actual level counts sub-level steps across all levels, so its limit is the
            // product: a cap of 10 with 5 sub-levels per level allows 1 to 50.
            savejson::RequireRange(s.actualLevel, 1, cap * perLevel, at + std::to_string(11 + n));
        }
        savejson::Bound(entry.cardAmountAtCurrentStar, 0, savejson::kMostCount, at + "0");
        // Stamina is kept on a scale of 0 to 100: a saved 130 becomes 100 and a saved -5 becomes
        // 0.
        savejson::Bound(entry.stamina, 0.0f, 100.0f, at + "17");
    }
}

void AllPlayerData::Write(savejson::Writer& w) const {
    w.BeginObject();
    w.Key("1");
    w.BeginObject();
    for (const auto& [id, entry] : playerVariablesDatas) {
        savejson::WriteKey(w, id);
        // entryTexts gets the id and the entry besides the callback, so that it can match a card
        // with its earlier text. It is handed one card at a time, and the key is written
        // separately.
        entryTexts.Write(w, id, entry, [&entry](savejson::Writer& own) { entry.Write(own); });
    }
    w.EndObject();
    w.EndObject();
}

AllPlayerData AllPlayerData::FromJson(const Json& r) {
    AllPlayerData d;
    // Without a "1" object there are no entries to apply, and the live cards keep their values. A
    // "1" that is present but neither null nor an object goes to RequireObject.
    if (const Json* entries = savejson::Find(r, "1"); entries && !entries->is_null()) {
        savejson::RequireObject(*entries, "1");
        // The JSON key is text and is turned into the integer id. Assignment through operator[]
        // means that a later entry for the same id replaces the earlier one.
        for (const auto& [key, value] : entries->items())
            d.playerVariablesDatas[savejson::IntKey(key, "1")] = PlayerVariablesData::FromJson(value);
    }
    return d;
}

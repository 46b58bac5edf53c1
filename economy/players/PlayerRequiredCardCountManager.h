#pragma once

#include "core/data/GameContstansHolder_SO.h"
#include "engine/core/Component.h"

#include <optional>
#include <string_view>
#include <vector>

// Cards needed per star, from remote configuration.
class PlayerRequiredCardCountManager : public engine::Component {
public:
    static constexpr std::string_view RemoteConfigKey = "Player_Required_Card_Counts";

    // The remote record: entry i of a list is the cumulative number of cards needed at star row i.
    struct RemoteConfigCardCountData {
        std::vector<int> commonCards;
        std::vector<int> rareCards;
        std::vector<int> epicCards;
        std::vector<int> legendaryCards;
    };

    // Once at start-up, before any player exists: applies the remote text of RemoteConfigKey (from
    // the global holder's remote values) to GameContstansHolder_SO's cardsNeededForNextStar.
    void Init();

    // Parses the remote text: an object whose present members are lists of whole numbers. Anything
    // else (empty, not JSON, a member of another kind) gives none, with a log line for a non-empty text.
    static std::optional<RemoteConfigCardCountData> Parse(std::string_view jsonText);
    // Entry i of each rarity's list overwrites table[i][rarity]; an empty list leaves that column.
    // Entries past the table's star rows are dropped with a log line.
    static void Apply(const RemoteConfigCardCountData& data, StarRarityTable& table);
};

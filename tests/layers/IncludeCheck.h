#pragma once

#include "AllowList.h"
#include "LayerOrder.h"

#include <filesystem>
#include <string>
#include <vector>

// Holds a tree to its layer order: every include that points up the order, and every source file in
// no layer, is an offence unless the allow-list lets it pass. An allow-list entry that lets nothing
// pass is reported too, so that the list only ever names exceptions that still exist.
class IncludeCheck {
public:
    struct Offence {
        std::string file;
        std::string include; // empty when the file itself is the offence
        std::string reason;
        // "file -> include: reason", or "file: reason".
        std::string Describe() const;
    };
    struct Result {
        std::vector<Offence> offences;
        std::vector<AllowList::Entry> unusedEntries;
        bool Passed() const { return offences.empty() && unusedEntries.empty(); }
    };

    static Result Run(const std::filesystem::path& root, const LayerOrder& order, const AllowList& allowed);
};

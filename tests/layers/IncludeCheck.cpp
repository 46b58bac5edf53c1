/*
 * Scans the tree below the order's root folders and tests each file, then its includes, against
 * the layer order. A breach becomes an offence unless the allow-list excuses it. Entries that
 * excused something are noted on the way, and the rest are reported at the end.
 */
#include "IncludeCheck.h"

#include "IncludeScanner.h"

#include <algorithm>
#include <optional>

std::string IncludeCheck::Offence::Describe() const {
    return include.empty() ? file + ": " + reason : file + " -> " + include + ": " + reason;
}

IncludeCheck::Result IncludeCheck::Run(const std::filesystem::path& root, const LayerOrder& order,
                                       const AllowList& allowed) {
    Result result;
    // Points into allowed.entries(). The last loop compares addresses, so a second entry equal to
    // an earlier one counts as unused.
    std::vector<const AllowList::Entry*> used;
    auto excused = [&](const std::string& file, const std::string& include) {
        const AllowList::Entry* entry = allowed.Allowing(file, include);
        if (entry) used.push_back(entry);
        return entry != nullptr;
    };

    for (const SourceFile& file : IncludeScanner::Scan(root, order.Roots())) {
        if (!order.LayerOf(file.path)) {
            if (!excused(file.path, "")) result.offences.push_back({file.path, "", "the file is in no layer"});
            continue;
        }
        for (const SourceFile::Include& include : file.includes) {
            const std::optional<std::string> breach = order.Breach(file.path, include.resolved);
            // The allow-list is asked only after a breach, so an entry for a permitted include
            // stays unused.
            if (breach && !excused(file.path, include.resolved))
                result.offences.push_back({file.path, include.resolved, *breach});
        }
    }
    for (const AllowList::Entry& entry : allowed.entries())
        if (std::find(used.begin(), used.end(), &entry) == used.end()) result.unusedEntries.push_back(entry);
    return result;
}

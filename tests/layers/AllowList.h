#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The includes the layer rule lets pass, each with the reason it may. One entry a line:
//     <file>: <why>                  every include of that file
//     <file> -> <include>: <why>     that one include
// Blank lines and lines starting with '#' are skipped. A line with no reason is refused.
class AllowList {
public:
    struct Entry {
        std::string file;
        std::string include; // empty: the whole file
        std::string why;
        int line = 0;
    };

    // Throws std::runtime_error naming the line that is not an entry, or the file that cannot be read.
    static AllowList Parse(std::string_view text);
    static AllowList Read(const std::filesystem::path& path);

    // The entry that lets `file` include `include`, or null.
    const Entry* Allowing(std::string_view file, std::string_view include) const;
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

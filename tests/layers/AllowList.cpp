/*
 * Turns the allow-list text into entries and answers whether a file may include another. Read
 * loads the whole file and hands it to Parse, which throws at the first bad line, so a caller gets
 * a complete list or none. Allowing then searches the entries in the order of their lines.
 */
#include "AllowList.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

std::string_view Trim(std::string_view text) {
    // Trimming \r as well makes a file with CRLF line ends give the same entries.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

} // namespace

AllowList AllowList::Parse(std::string_view text) {
    AllowList list;
    // Counts skipped lines too, so that messages and Entry::line match the text file.
    int number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        if (line.empty() || line.front() == '#') continue;

        // The first colon splits the line, so the reason may itself hold colons.
        const auto colon = line.find(':');
        const std::string_view why = colon == std::string_view::npos ? std::string_view{} : Trim(line.substr(colon + 1));
        if (why.empty())
            throw std::runtime_error("allow-list line " + std::to_string(number) + " says no reason: " + std::string(line));
        const std::string_view subject = Trim(line.substr(0, colon));
        const auto arrow = subject.find("->");
        Entry entry{std::string(Trim(subject.substr(0, arrow))), "", std::string(why), number};
        if (arrow != std::string_view::npos) entry.include = std::string(Trim(subject.substr(arrow + 2)));
        if (entry.file.empty() || (arrow != std::string_view::npos && entry.include.empty()))
            throw std::runtime_error("allow-list line " + std::to_string(number) + " names no file: " + std::string(line));
        list.entries_.push_back(std::move(entry));
    }
    return list;
}

AllowList AllowList::Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read the allow-list " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

// The first match wins. An empty `include`, asked for the file itself, matches only a whole-file
// entry.
const AllowList::Entry* AllowList::Allowing(std::string_view file, std::string_view include) const {
    for (const Entry& entry : entries_)
        if (entry.file == file && (entry.include.empty() || entry.include == include)) return &entry;
    return nullptr;
}

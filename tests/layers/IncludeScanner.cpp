/*
 * Collects the source files below the given folders, sorts their paths, then reads each file line
 * by line for quoted includes. Each include is kept both as written and as a path from the root.
 * Nothing is preprocessed, so an include in an inactive #if branch is listed too.
 */
#include "IncludeScanner.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <regex>
#include <string_view>

namespace fs = std::filesystem;

namespace {

bool IsSource(const fs::path& path) {
    static constexpr std::array<std::string_view, 5> kExtensions = {".h", ".hpp", ".cpp", ".cc", ".inl"};
    const std::string extension = path.extension().string();
    return std::find(kExtensions.begin(), kExtensions.end(), extension) != kExtensions.end();
}

// Folds `../` parts: ui/shell/Panel.h writing "../cards/CardView.h" gives ui/cards/CardView.h when
// that file exists. Otherwise the text is returned as it stands, without a check that it names a
// file.
std::string Resolve(const fs::path& root, const std::string& file, const std::string& written) {
    const fs::path beside = fs::path(file).parent_path() / written;
    if (fs::is_regular_file(root / beside)) return beside.lexically_normal().generic_string();
    return written;
}

} // namespace

std::vector<SourceFile> IncludeScanner::Scan(const fs::path& root, const std::vector<std::string>& folders) {
    std::vector<std::string> paths;
    for (const std::string& folder : folders) {
        // The directory iterator would throw on a missing folder; skipping it lets a small tree
        // hold only some of the layers.
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder))
            if (entry.is_regular_file() && IsSource(entry.path()))
                paths.push_back(fs::relative(entry.path(), root).generic_string());
    }
    // Directory iteration has no set order, so sorting is what makes the result repeatable.
    std::sort(paths.begin(), paths.end());

    static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<SourceFile> files;
    for (std::string& path : paths) {
        SourceFile file{std::move(path), {}};
        std::ifstream in(root / file.path);
        std::smatch match;
        for (std::string line; std::getline(in, line);) {
            if (!std::regex_search(line, match, kInclude)) continue;
            std::string written = match[1];
            std::string resolved = Resolve(root, file.path, written);
            file.includes.push_back({std::move(written), std::move(resolved)});
        }
        files.push_back(std::move(file));
    }
    return files;
}

#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A source file and its `#include "..."` lines.
struct SourceFile {
    struct Include {
        std::string written;  // as the line has it
        std::string resolved; // from the root: beside the file when it is there, else as written
    };
    std::string path; // from the root, '/' between folders
    std::vector<Include> includes;
};

// Reads every source file (.h, .hpp, .cpp, .cc, .inl) below the given top folders of a tree, in
// path order.
class IncludeScanner {
public:
    static std::vector<SourceFile> Scan(const std::filesystem::path& root, const std::vector<std::string>& folders);
};

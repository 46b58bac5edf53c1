#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Replaces a file so that a crash or a power cut leaves the old text or the new one, never a short
// or empty file: the text goes to the sibling "<name>.tmp", which is synced to the disk before it is
// renamed over the file, and the folder is synced after, so that the rename lasts too. The folder
// is made when missing. Returns "" when done, else what failed: the old file then stays as it was,
// unless only the folder's sync failed, after the replacement.
std::string ReplaceFileDurably(const std::filesystem::path& file, std::string_view text);

// How ReplaceFileDurably syncs a file or folder: fsync, unless a test puts a stand-in (one that
// fails, to show that the old file is kept then). Returns the previous one.
struct FileSync {
    using Function = int (*)(int fd);
    static Function Use(Function sync);
};

} // namespace engine

#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

// Raised when a folder is already locked by another holder, or its lock file cannot be made.
class FolderLockError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An exclusive claim on a folder for the life of the object: a lock on the file ".lock" inside
// it. A second claim on the same folder, from this process or another, fails at once instead of
// waiting. The system drops the lock when the holder ends in any way, a kill included, so a
// crashed holder never leaves the folder claimed.
class FolderLock {
public:
    // Creates the folder when absent. Throws FolderLockError naming the folder when another holder
    // has it, or when the lock file cannot be created.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    static constexpr const char* FileName = ".lock";

private:
    int fd_ = -1;
};

} // namespace engine

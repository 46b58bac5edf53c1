#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw FolderLockError("cannot create the folder " + folder.string() + ": " + error.message());
    const std::filesystem::path file = folder / FileName;
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) throw FolderLockError("cannot create the lock file " + file.string() + ": " + std::strerror(errno));
    // flock belongs to this open file: a second open of the same file, in this process or
    // another, cannot take it while this one is held.
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        ::close(fd_);
        fd_ = -1;
        if (reason == EWOULDBLOCK)
            throw FolderLockError("the folder " + folder.string() + " is in use by another game");
        throw FolderLockError("cannot lock the folder " + folder.string() + ": " + std::strerror(reason));
    }
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_); // closing the file drops the lock
}

} // namespace engine

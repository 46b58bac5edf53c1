#include "engine/platform/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

namespace {

FileSync::Function syncFunction = &::fsync;

std::string Failure(const char* what, const std::filesystem::path& path, int error) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(error);
}

// Closes its descriptor on every path.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

} // namespace

FileSync::Function FileSync::Use(Function sync) {
    const Function previous = syncFunction;
    syncFunction = sync ? sync : &::fsync;
    return previous;
}

std::string ReplaceFileDurably(const std::filesystem::path& file, std::string_view text) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::error_code madeError;
    std::filesystem::create_directories(folder, madeError);
    std::filesystem::path temporary = file;
    temporary += ".tmp";

    std::string failure;
    {
        Descriptor out{::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)};
        if (out.fd < 0) return Failure("cannot create", temporary, errno);
        for (std::size_t written = 0; written < text.size() && failure.empty();) {
            const ssize_t n = ::write(out.fd, text.data() + written, text.size() - written);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) failure = Failure("cannot write", temporary, n < 0 ? errno : EIO);
            else written += static_cast<std::size_t>(n);
        }
        if (failure.empty() && syncFunction(out.fd) != 0) failure = Failure("cannot sync", temporary, errno);
        const int fd = out.fd;
        out.fd = -1;
        if (::close(fd) != 0 && failure.empty()) failure = Failure("cannot close", temporary, errno);
    }
    if (failure.empty() && ::rename(temporary.c_str(), file.c_str()) != 0) failure = Failure("cannot replace", file, errno);
    if (!failure.empty()) {
        std::error_code removeError;
        std::filesystem::remove(temporary, removeError);
        return failure;
    }
    // The new name is in the folder's own data: synced, a crash cannot undo the replacement.
    const Descriptor directory{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (directory.fd < 0 || syncFunction(directory.fd) != 0) return Failure("cannot sync the folder", folder, errno);
    return {};
}

} // namespace engine

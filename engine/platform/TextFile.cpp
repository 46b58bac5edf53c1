#include "engine/platform/TextFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {

namespace {
TextFile Failed(TextFile::Status status, std::string error) {
    TextFile result;
    result.status = status;
    result.error = std::move(error);
    return result;
}
} // namespace

TextFile TextFile::Read(const std::filesystem::path& file, std::size_t limit) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (status.type() == std::filesystem::file_type::not_found) return Failed(Status::NotFound, "not found");
    if (error || !std::filesystem::is_regular_file(status)) return Failed(Status::NotAFile, "is not a readable file");
    const std::string tooLarge = "is larger than " + std::to_string(limit) + " bytes";
    // The size the system names may be none (files of the kernel read as 0 bytes), so the read
    // counts for itself too.
    if (const auto size = std::filesystem::file_size(file, error); !error && size > limit)
        return Failed(Status::TooLarge, tooLarge);

    std::ifstream in(file, std::ios::binary);
    if (!in) return Failed(Status::Unreadable, std::string("cannot be read (") + std::strerror(errno) + ")");
    TextFile result;
    char chunk[64 * 1024];
    // A failing read inside the stream sets its bad state here, where a reading iterator would throw.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        result.text.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (result.text.size() > limit) return Failed(Status::TooLarge, tooLarge);
    }
    if (in.bad()) return Failed(Status::Unreadable, "cannot be read (a read error)");
    result.status = Status::Ok;
    return result;
}

} // namespace engine

#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// A file from outside the program (a configuration, a script) read whole, but never past a bound
// and never by throwing: a file the system fails to read midway is a failure like a missing one.
struct TextFile {
    enum class Status { Ok, NotFound, NotAFile, TooLarge, Unreadable };

    Status status = Status::Unreadable;
    std::string text;  // the whole file when Ok
    std::string error; // when not Ok: "not found", "is not a readable file", "is larger than N bytes"
                       // or "cannot be read (<reason>)"

    bool Ok() const { return status == Status::Ok; }

    static TextFile Read(const std::filesystem::path& file, std::size_t limit);
};

} // namespace engine

#pragma once

#include "engine/services/JsonLine.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

// A file of JSON lines written by a thread of its own: the frame thread only fills a slot of a
// ring of records and goes on, so writing never blocks a frame and costs it no allocation.
//
// - Claim() gives the next free slot; the caller writes its line into it and calls Commit().
//   Claim gives none when the ring is full (the writer is behind) or the file has failed: that
//   record is dropped. One thread claims and commits (the main thread).
// - The writer appends each committed line and a newline, creating the file and its folder.
// - Size cap: before a line would take the file past maxBytes, the file becomes <stem>.1<ext>
//   (replacing an older one) and a new file is begun, so the two hold at most about 2 x maxBytes.
// - A file that cannot be opened, written or rotated: the writer drops every later record, and
//   the next Claim logs it once, naming the file. Records dropped for a full ring, or because their
//   line grew past JsonLine::kCapacity, are logged once each per run.
// - Flush() waits until every committed line is written (tests and the end of a run).
class JsonLinesFile {
public:
    struct Limits {
        std::uintmax_t maxBytes = 4 * 1024 * 1024;
        std::size_t slots = 256;
    };

    explicit JsonLinesFile(std::filesystem::path path) : JsonLinesFile(std::move(path), Limits{}) {}
    JsonLinesFile(std::filesystem::path path, Limits limits);
    // Writes every committed line, then stops the writer.
    ~JsonLinesFile();
    JsonLinesFile(const JsonLinesFile&) = delete;
    JsonLinesFile& operator=(const JsonLinesFile&) = delete;

    JsonLine* Claim();
    void Commit();
    void Flush();

    const std::filesystem::path& Path() const { return path_; }
    // Where the file goes when it reaches the cap.
    std::filesystem::path RotatedPath() const;

private:
    void Write();
    bool WriteLine(std::string_view line);
    void Fail(std::string reason);
    void ReportTrouble();

    std::filesystem::path path_;
    Limits limits_;
    std::unique_ptr<JsonLine[]> slots_;
    std::atomic<std::size_t> head_{0}; // committed records; written by the claiming thread only
    std::atomic<std::size_t> tail_{0}; // written records; written by the writer only

    std::FILE* file_ = nullptr; // the writer's
    std::uintmax_t fileBytes_ = 0;
    std::atomic<bool> failed_{false};
    std::string failure_; // set by the writer before failed_

    // Told once each, on the claiming thread.
    bool failureLogged_ = false;
    bool fullLogged_ = false;
    bool overflowLogged_ = false;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable written_;
    bool stop_ = false;
    bool flushAsked_ = false;
    std::thread writer_;
};

} // namespace engine

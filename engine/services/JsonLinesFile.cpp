/*
 * Passes records from one claiming thread to a writer thread through a ring indexed by two growing
 * counters, head_ for committed records and tail_ for written ones. Claim hands out the slot at
 * head_, Commit publishes it by moving head_ on, and Write appends the slots between the two and
 * frees them by moving tail_. The mutex guards only the stop and flush requests, so Claim and
 * Commit take no lock. A failure is stored by the writer and logged later by the claiming thread.
 */
#include "engine/services/JsonLinesFile.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>
#include <utility>

namespace engine {

namespace {
// How often an idle writer looks for new lines; the frame thread never wakes it, so that a
// report costs the frame no system call.
constexpr std::chrono::milliseconds kWriterPause{20};
} // namespace

JsonLinesFile::JsonLinesFile(std::filesystem::path path, Limits limits)
    : path_(std::move(path)), limits_(limits), slots_(std::make_unique<JsonLine[]>(limits.slots ? limits.slots : 1)) {
    if (limits_.slots == 0) limits_.slots = 1;
    // Started last, once slots_ and limits_ are final, because the writer reads both at once.
    writer_ = std::thread([this] { Write(); });
}

JsonLinesFile::~JsonLinesFile() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so that the writer cannot check its wait condition, miss the change
        // and then sleep on. The writer leaves only when tail_ has reached head_, so the join also
        // waits for the remaining lines.
        stop_ = true;
    }
    wake_.notify_all();
    writer_.join();
    if (file_) std::fclose(file_);
}

std::filesystem::path JsonLinesFile::RotatedPath() const {
    std::filesystem::path rotated = path_;
    // "events.jsonl" becomes "events.1.jsonl" in the same folder.
    rotated.replace_filename(path_.stem().string() + ".1" + path_.extension().string());
    return rotated;
}

JsonLine* JsonLinesFile::Claim() {
    ReportTrouble();
    if (failed_.load(std::memory_order_acquire)) return nullptr;
    const std::size_t head = head_.load(std::memory_order_relaxed);
    // With 256 slots, head 300 and tail 44 the difference is 256 and the ring is full. The acquire
    // pairs with the writer's release of tail_, so a slot is reused only after its old line has
    // been read.
    if (head - tail_.load(std::memory_order_acquire) >= limits_.slots) {
        if (!fullLogged_) {
            fullLogged_ = true;
            Log::Warning("analytics: the writer of " + path_.string() + " is behind; records are dropped");
        }
        return nullptr;
    }
    JsonLine* slot = &slots_[head % limits_.slots];
    slot->Begin();
    return slot;
}

void JsonLinesFile::Commit() {
    const std::size_t head = head_.load(std::memory_order_relaxed);
    JsonLine& slot = slots_[head % limits_.slots];
    slot.End();
    // head_ stays where it is for an overflowed line, so the writer never sees it and the next
    // Claim hands out the same slot again.
    if (slot.Overflowed()) {
        if (!overflowLogged_) {
            overflowLogged_ = true;
            Log::Warning("analytics: a record for " + path_.string() + " is longer than " +
                         std::to_string(JsonLine::kCapacity) + " bytes; such records are dropped");
        }
        return;
    }
    // The release makes the finished line visible to the writer before the new count is.
    head_.store(head + 1, std::memory_order_release);
}

void JsonLinesFile::Flush() {
    const std::size_t target = head_.load(std::memory_order_relaxed);
    std::unique_lock lock(mutex_);
    flushAsked_ = true;
    wake_.notify_all();
    written_.wait(lock, [&] {
        // flushAsked_ is cleared only after the writer has flushed with nothing left in the ring,
        // so tail_ alone would not be enough: it moves before fflush. A failed file ends the wait
        // too, since its lines will never be written.
        return failed_.load(std::memory_order_acquire) || (tail_.load(std::memory_order_acquire) >= target && !flushAsked_);
    });
}

void JsonLinesFile::ReportTrouble() {
    if (failureLogged_ || !failed_.load(std::memory_order_acquire)) return;
    failureLogged_ = true;
    Log::Error("analytics: cannot write " + path_.string() + " (" + failure_ + "); its records are dropped");
}

void JsonLinesFile::Fail(std::string reason) {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    // The text must be complete before failed_ is released; ReportTrouble reads it from the other
    // thread only after seeing the flag.
    failure_ = std::move(reason);
    failed_.store(true, std::memory_order_release);
}

bool JsonLinesFile::WriteLine(std::string_view line) {
    const std::uintmax_t bytes = line.size() + 1;
    // The newline counts too: at a cap of 100 with 80 bytes held, a line of 20 makes 101 and
    // rotates. An empty file is never rotated, so a line longer than the cap still gets written.
    if (file_ && fileBytes_ > 0 && fileBytes_ + bytes > limits_.maxBytes) {
        std::fclose(file_);
        file_ = nullptr;
        std::error_code error;
        std::filesystem::rename(path_, RotatedPath(), error);
        if (error) {
            Fail("cannot move it to " + RotatedPath().string() + ": " + error.message());
            return false;
        }
    }
    if (!file_) {
        std::error_code error;
        // The error is not looked at here: if the folder is missing, fopen fails and reports it.
        std::filesystem::create_directories(path_.parent_path(), error);
        file_ = std::fopen(path_.c_str(), "ab");
        if (!file_) {
            Fail(std::strerror(errno));
            return false;
        }
        // Append mode keeps lines from earlier runs, so the size count has to start from what the
        // file already holds.
        std::fseek(file_, 0, SEEK_END);
        const long size = std::ftell(file_);
        fileBytes_ = size > 0 ? static_cast<std::uintmax_t>(size) : 0;
    }
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fputc('\n', file_) == EOF) {
        Fail(std::strerror(errno));
        return false;
    }
    fileBytes_ += bytes;
    return true;
}

void JsonLinesFile::Write() {
    for (;;) {
        const std::size_t head = head_.load(std::memory_order_acquire);
        std::size_t tail = tail_.load(std::memory_order_relaxed);
        while (tail != head) {
            // After a failure the lines are skipped but tail_ still advances, so the ring drains
            // and the destructor can finish.
            if (!failed_.load(std::memory_order_relaxed)) WriteLine(slots_[tail % limits_.slots].View());
            tail_.store(++tail, std::memory_order_release);
        }
        if (file_ && std::fflush(file_) != 0) Fail(std::strerror(errno));

        std::unique_lock lock(mutex_);
        // head_ is read again because a line may have been committed since the loop began; such a
        // line is not flushed yet, so the request stays open for another round.
        if (flushAsked_ && tail_.load(std::memory_order_relaxed) == head_.load(std::memory_order_acquire)) {
            flushAsked_ = false;
            written_.notify_all();
        }
        if (failed_.load(std::memory_order_relaxed)) written_.notify_all();
        if (stop_ && tail_.load(std::memory_order_relaxed) == head_.load(std::memory_order_acquire)) return;
        wake_.wait_for(lock, kWriterPause, [&] {
            return stop_ || flushAsked_;
        });
    }
}

} // namespace engine

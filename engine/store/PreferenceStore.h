#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// Raised by a preference store that cannot open its storage or cannot make its writes durable.
// The message names the storage (the database path) and the underlying reason.
class StoreError : public std::runtime_error {
public:
    StoreError(std::string path, const std::string& message)
        : std::runtime_error(message), path_(std::move(path)) {}

    // The storage the error is about ("" for a store without a file).
    const std::string& Path() const noexcept { return path_; }

private:
    std::string path_;
};

// The kind of value a key holds.
enum class PreferenceKind : std::uint8_t { Int, String };

// The device's key-value preference store: text and 32-bit integer values under text keys.
//
// - A key holds one value of one kind. Setting a key replaces its value and its kind; reading a key
//   as the other kind (or a missing key) gives the default passed in.
// - Writes and deletes are visible to reads at once, before any flush.
// - Flush() makes every pending write and delete durable as one atomic step: after a crash (a killed
//   process, and with the SQLite store also a power loss) either all of them are there or none.
//   Only flushed writes survive a crash or a restart; a store that is destroyed without a flush
//   drops its pending writes. A flush that fails throws StoreError and keeps the pending writes, so
//   a later flush can still make them durable.
// - Main thread only; no call is safe to make concurrently with another on the same store.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual void SetString(std::string_view key, std::string_view value) = 0;
    // The text under key, or defaultValue when the key is absent or holds an integer.
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;

    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    // The integer under key, or defaultValue when the key is absent or holds a text.
    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const = 0;

    // True when the key holds a value of either kind.
    virtual bool HasKey(std::string_view key) const = 0;
    // The kind of value the key holds, or none when it is absent.
    virtual std::optional<PreferenceKind> KindOf(std::string_view key) const = 0;
    // Removes the key (a no-op when absent). Like a write, it is durable only after a flush.
    virtual void DeleteKey(std::string_view key) = 0;

    // Makes every pending write durable, atomically (all or nothing). Throws StoreError on failure
    // and then keeps the pending writes.
    virtual void Flush() = 0;
};

} // namespace engine

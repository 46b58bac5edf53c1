#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Raised when a data asset cannot be given: a bad resource name, a missing or unreadable file, or a
// file that is not valid JSON. The message names the resource, and the file where there is one.
class AssetError : public std::runtime_error {
public:
    AssetError(std::string resource, const std::string& message)
        : std::runtime_error(message), resource_(std::move(resource)) {}

    const std::string& Resource() const noexcept { return resource_; }

private:
    std::string resource_;
};

// Gives data assets by resource name: the JSON file <root>/<name>.json, parsed once and cached.
//
// A name is a relative path below the root with '/' between folders; spaces are allowed
// ("CurrencyManager/Currency Manager SO"). A name that is empty, absolute, has an empty or "."
// segment, or contains "..", a backslash or a NUL byte is refused with AssetError, so that no name
// can reach outside the root.
//
// Documents are shared and immutable: a returned pointer stays valid after ClearCache() and after
// the default root changes. Safe to use from several threads.
class ResourceLoader {
public:
    using Document = std::shared_ptr<const nlohmann::json>;

    explicit ResourceLoader(std::filesystem::path root);

    std::filesystem::path Root() const;

    // The parsed document of the named asset, loaded on the first call and cached. Throws AssetError
    // for a bad name, a missing or unreadable file, or invalid JSON (with the byte position).
    Document Load(std::string_view name);
    // Like Load, but gives null when the asset's file does not exist. Still throws for a bad name,
    // an unreadable file and invalid JSON.
    Document TryLoad(std::string_view name);
    // True when the named asset's file exists (the name must be valid).
    bool Exists(std::string_view name) const;

    // The file that holds the named asset (the name must be valid).
    std::filesystem::path PathOf(std::string_view name) const;

    // Forgets the cached documents; the next Load reads the files again.
    void ClearCache();
    // Number of cached documents.
    std::size_t CachedCount() const;

    // Throws AssetError unless name is a valid resource name.
    static void ValidateName(std::string_view name);

    // The shared loader that data definitions use to load themselves by name on first use. Its root
    // is empty (every load fails with a clear message) until SetDefaultRoot is called at start-up.
    // Setting the root again (tests do) empties the default loader's cache; documents already handed
    // out stay valid, and references to Default() stay valid too (it is one object).
    static void SetDefaultRoot(std::filesystem::path root);
    static ResourceLoader& Default();

private:
    Document LoadImpl(std::string_view name, bool missingIsError);
    std::filesystem::path PathOfLocked(std::string_view name) const;
    void Reset(std::filesystem::path root);

    std::filesystem::path root_;
    mutable std::mutex mutex_;
    std::map<std::string, Document, std::less<>> cache_;
};

} // namespace engine

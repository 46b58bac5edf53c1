#include "engine/assets/ResourceLoader.h"

#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

namespace engine {

namespace {

// The name as it can be shown in a message (a NUL byte shown as \0).
std::string Printable(std::string_view name) {
    std::string text;
    text.reserve(name.size());
    for (char c : name) {
        if (c == '\0') {
            text += "\\0";
        } else {
            text += c;
        }
    }
    return text;
}

[[noreturn]] void Refuse(std::string_view name, const char* reason) {
    throw AssetError(std::string(name),
                     "resource name \"" + Printable(name) + "\" is refused: " + reason);
}

} // namespace

ResourceLoader::ResourceLoader(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path ResourceLoader::Root() const {
    std::lock_guard lock(mutex_);
    return root_;
}

void ResourceLoader::ValidateName(std::string_view name) {
    if (name.empty()) Refuse(name, "it is empty");
    if (name.find('\0') != std::string_view::npos) Refuse(name, "it contains a NUL byte");
    if (name.find('\\') != std::string_view::npos) Refuse(name, "it contains a backslash");
    if (name.front() == '/') Refuse(name, "it is absolute");
    if (name.find("..") != std::string_view::npos) Refuse(name, "it contains \"..\"");
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = name.find('/', start);
        const std::string_view segment =
            name.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (segment.empty()) Refuse(name, "it has an empty folder segment");
        if (segment == ".") Refuse(name, "it has a \".\" segment");
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
}

std::filesystem::path ResourceLoader::PathOfLocked(std::string_view name) const {
    return root_ / (std::string(name) + ".json");
}

std::filesystem::path ResourceLoader::PathOf(std::string_view name) const {
    ValidateName(name);
    std::lock_guard lock(mutex_);
    return PathOfLocked(name);
}

bool ResourceLoader::Exists(std::string_view name) const {
    ValidateName(name);
    std::lock_guard lock(mutex_);
    if (root_.empty()) return false;
    if (cache_.find(name) != cache_.end()) return true;
    std::error_code error;
    return std::filesystem::is_regular_file(PathOfLocked(name), error);
}

ResourceLoader::Document ResourceLoader::Load(std::string_view name) { return LoadImpl(name, true); }

ResourceLoader::Document ResourceLoader::TryLoad(std::string_view name) {
    return LoadImpl(name, false);
}

ResourceLoader::Document ResourceLoader::LoadImpl(std::string_view name, bool missingIsError) {
    ValidateName(name);
    std::lock_guard lock(mutex_);
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;

    const std::string resource(name);
    if (root_.empty()) {
        throw AssetError(resource, "resource \"" + resource +
                                       "\": no resource root is set (ResourceLoader::SetDefaultRoot)");
    }
    const std::filesystem::path file = PathOfLocked(name);
    const std::string fileText = file.string();

    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status)) {
        if (!missingIsError) return nullptr;
        throw AssetError(resource, "resource \"" + resource + "\": file not found: " + fileText);
    }
    if (!std::filesystem::is_regular_file(status)) {
        throw AssetError(resource, "resource \"" + resource + "\": not a regular file: " + fileText);
    }

    std::ifstream in(file, std::ios::binary);
    std::string text;
    if (in) {
        std::ostringstream buffer;
        buffer << in.rdbuf();
        text = std::move(buffer).str();
    }
    if (!in || in.bad()) {
        throw AssetError(resource, "resource \"" + resource + "\": cannot read " + fileText);
    }

    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw AssetError(resource, "resource \"" + resource + "\": invalid JSON in " + fileText +
                                       " at byte " + std::to_string(e.byte) + ": " + e.what());
    }

    auto document = std::make_shared<const nlohmann::json>(std::move(parsed));
    cache_.emplace(resource, document);
    return document;
}

void ResourceLoader::ClearCache() {
    std::lock_guard lock(mutex_);
    cache_.clear();
}

std::size_t ResourceLoader::CachedCount() const {
    std::lock_guard lock(mutex_);
    return cache_.size();
}

void ResourceLoader::Reset(std::filesystem::path root) {
    std::lock_guard lock(mutex_);
    root_ = std::move(root);
    cache_.clear();
}

ResourceLoader& ResourceLoader::Default() {
    static ResourceLoader instance{std::filesystem::path{}};
    return instance;
}

void ResourceLoader::SetDefaultRoot(std::filesystem::path root) { Default().Reset(std::move(root)); }

} // namespace engine

#include "engine/text/Localization.h"

#include "engine/core/Log.h"
#include "engine/services/FlatJson.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>
#include <variant>

namespace engine {

namespace {

// Far above any real table; stops a wrong file from being read whole into memory.
constexpr std::uintmax_t kMaxTableBytes = 16u * 1024u * 1024u;

// The code becomes a file name, so it may not carry separators or "..".
bool IsValidLanguageCode(std::string_view code) {
    if (code.empty() || code.size() > 32) return false;
    return std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

Localization::Table LoadTable(const std::filesystem::path& file) {
    const std::string where = "translation table " + file.string();
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (status.type() == std::filesystem::file_type::not_found) throw LocalizationError(file, 0, 0, where + ": not found");
    if (error) throw LocalizationError(file, 0, 0, where + ": cannot be read (" + error.message() + ")");
    if (!std::filesystem::is_regular_file(status)) throw LocalizationError(file, 0, 0, where + ": is not a regular file");
    const auto size = std::filesystem::file_size(file, error);
    if (!error && size > kMaxTableBytes) {
        throw LocalizationError(file, 0, 0, where + ": is " + std::to_string(size) + " bytes, more than a table may hold");
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) throw LocalizationError(file, 0, 0, where + ": cannot be opened");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw LocalizationError(file, 0, 0, where + ": read error");

    auto parsed = flat_json::Parse(text);
    if (parsed.error) {
        const auto& e = *parsed.error;
        throw LocalizationError(file, e.line, e.column, where + ": " + e.Describe());
    }
    Localization::Table table;
    table.reserve(parsed.entries.size());
    for (auto& entry : parsed.entries) {
        auto* value = std::get_if<std::string>(&entry.value);
        if (!value) throw LocalizationError(file, 0, 0, where + ": the value of key \"" + entry.key + "\" is not a text");
        table.emplace(std::move(entry.key), std::move(*value));
    }
    return table;
}

} // namespace

Localization& Localization::Default() {
    static Localization instance;
    return instance;
}

Localization::Localization(std::filesystem::path tableDirectory) : tableDirectory_(std::move(tableDirectory)) {}

Localization::Localization(std::string language, Table table) : language_(std::move(language)), table_(std::move(table)) {}

void Localization::SetTableDirectory(std::filesystem::path tableDirectory) { tableDirectory_ = std::move(tableDirectory); }

std::vector<std::string> Localization::Languages() const {
    std::vector<std::string> codes;
    std::error_code error;
    if (!tableDirectory_.empty())
        for (const auto& entry : std::filesystem::directory_iterator(tableDirectory_, error))
            if (entry.is_regular_file() && entry.path().extension() == ".json") codes.push_back(entry.path().stem().string());
    if (codes.empty() && !language_.empty()) codes.push_back(language_);
    std::sort(codes.begin(), codes.end());
    return codes;
}

void Localization::SetLanguage(std::string_view code) {
    if (!IsValidLanguageCode(code)) throw std::invalid_argument("language code \"" + std::string(code) + "\" is not valid");
    if (tableDirectory_.empty()) throw std::logic_error("no translation table directory is set");
    const std::filesystem::path file = tableDirectory_ / (std::string(code) + ".json");
    SetTable(std::string(code), LoadTable(file));
}

void Localization::SetTable(std::string language, Table table) {
    language_ = std::move(language);
    table_ = std::move(table);
    reportedMissing_.clear(); // a key missing in the old language is worth a line in the new one
    OnLanguageChanged.Raise();
}

const std::string* Localization::Find(std::string_view key) const {
    const auto found = table_.find(key);
    return found == table_.end() ? nullptr : &found->second;
}

std::string Localization::Translate(std::string_view key) const {
    if (const std::string* text = Find(key)) return *text;
    if (!reportedMissing_.contains(key)) {
        reportedMissing_.emplace(key);
        Log::Warning("Localization: no text for key \"" + std::string(key) + "\" in language \"" + language_ + "\"");
    }
    return std::string(key);
}

std::string Localization::Translate(std::string_view key, std::span<const Parameter> parameters) const {
    return Substitute(Translate(key), parameters);
}

std::string Localization::Substitute(std::string_view text, std::span<const Parameter> parameters,
                                     bool translateValues) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        for (std::size_t j = i + 1; j < parameters.size(); ++j) {
            if (parameters[i].name == parameters[j].name) {
                throw std::invalid_argument("text parameter \"" + std::string(parameters[i].name) + "\" is given twice");
            }
        }
    }
    std::string result;
    result.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t open = text.find('{', pos);
        if (open == std::string_view::npos) break;
        const std::size_t close = text.find('}', open + 1);
        if (close == std::string_view::npos) break;
        const std::string_view name = text.substr(open + 1, close - open - 1);
        const auto parameter = std::find_if(parameters.begin(), parameters.end(),
                                            [&](const Parameter& p) { return p.name == name; });
        if (parameter == parameters.end()) {
            // Not ours (or a nested '{'): keep the '{' and go on after it.
            result.append(text.substr(pos, open + 1 - pos));
            pos = open + 1;
            continue;
        }
        result.append(text.substr(pos, open - pos));
        const std::string* translated = translateValues ? Find(parameter->value) : nullptr;
        result.append(translated ? std::string_view(*translated) : parameter->value);
        pos = close + 1;
    }
    result.append(text.substr(pos));
    return result;
}

} // namespace engine

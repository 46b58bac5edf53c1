#include "engine/services/Settings.h"

#include "engine/core/Log.h"
#include "engine/services/FlatJson.h"
#include "engine/services/ValueText.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

namespace engine {

namespace {

// A settings file is a handful of lines; anything this large is the wrong file.
constexpr std::uintmax_t kMaxSettingsFileBytes = 1024 * 1024;

bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string ValueText(const Settings::Value& value) {
    if (const auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (const auto* i = std::get_if<std::int64_t>(&value)) return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&value)) return value_text::ShortestText(*d);
    return std::get<std::string>(value);
}

void WarnUnconverted(std::string_view key, bool fromEnvironment, const char* wanted) {
    std::string line = "settings: ";
    if (fromEnvironment) {
        line += "the environment variable " + Settings::EnvironmentName(key) + " of ";
    }
    line += "the setting \"" + std::string(key) + "\" is not " + wanted + "; the default is used";
    Log::Warning(line);
}

} // namespace

Settings::Settings() = default;

Settings::Settings(const std::filesystem::path& file, EnvLookup env) : env_(std::move(env)) { LoadFile(file); }

Settings::Settings(EnvLookup env) : env_(std::move(env)) {}

Settings Settings::Load(const std::filesystem::path& file) { return Settings(file, ProcessEnvironment()); }

Settings Settings::FromEnvironmentOnly() { return Settings(ProcessEnvironment()); }

Settings Settings::FromValues(std::map<std::string, Value> values, EnvLookup env) {
    Settings settings(std::move(env));
    for (auto& [key, value] : values) settings.fileValues_.emplace(key, std::move(value));
    return settings;
}

Settings::EnvLookup Settings::ProcessEnvironment() {
    return [](std::string_view name) -> std::optional<std::string> {
        const std::string nameText(name);
        if (const char* value = std::getenv(nameText.c_str())) return std::string(value);
        return std::nullopt;
    };
}

std::string Settings::EnvironmentName(std::string_view key) {
    std::string name = "QUORVALE_";
    for (std::size_t i = 0; i < key.size(); ++i) {
        const char c = key[i];
        if (IsUpper(c) && i > 0) {
            const char before = key[i - 1];
            const bool afterLowerOrDigit = IsLower(before) || IsDigit(before);
            const bool endsCapitalRun = IsUpper(before) && i + 1 < key.size() && IsLower(key[i + 1]);
            if (afterLowerOrDigit || endsCapitalRun) name += '_';
        }
        if (IsLower(c)) {
            name += static_cast<char>(c - 'a' + 'A');
        } else if (IsUpper(c) || IsDigit(c)) {
            name += c;
        } else {
            name += '_';
        }
    }
    return name;
}

bool Settings::IsSecretKey(std::string_view name) {
    return value_text::ContainsIgnoreCase(name, "key") || value_text::ContainsIgnoreCase(name, "secret") ||
           value_text::ContainsIgnoreCase(name, "token");
}

void Settings::LoadFile(const std::filesystem::path& file) {
    filePath_ = file;
    if (file.empty()) return;
    const std::string where = "settings file " + file.string();
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (status.type() == std::filesystem::file_type::not_found) return; // no file, no settings
    if (error) throw SettingsError(file, 0, 0, 0, where + ": cannot be read (" + error.message() + ")");
    if (!std::filesystem::is_regular_file(status)) {
        throw SettingsError(file, 0, 0, 0, where + ": is not a regular file");
    }
    const auto size = std::filesystem::file_size(file, error);
    if (!error && size > kMaxSettingsFileBytes) {
        throw SettingsError(file, 0, 0, 0,
                            where + ": is " + std::to_string(size) + " bytes; a settings file may hold at most " +
                                std::to_string(kMaxSettingsFileBytes));
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SettingsError(file, 0, 0, 0, where + ": cannot be opened");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw SettingsError(file, 0, 0, 0, where + ": read error");

    auto parsed = flat_json::Parse(text);
    if (parsed.error) {
        const auto& e = *parsed.error;
        throw SettingsError(file, e.line, e.column, e.offset, where + ": " + e.Describe());
    }
    fileFound_ = true;
    for (auto& entry : parsed.entries) fileValues_.emplace(std::move(entry.key), std::move(entry.value));
}

std::optional<Settings::Found> Settings::Find(std::string_view key) const {
    const auto inFile = fileValues_.find(key);
    if (env_) {
        if (auto fromEnvironment = env_(EnvironmentName(key))) {
            if (inFile == fileValues_.end()) environmentOnlyKeys_.emplace(key);
            return Found{Value(std::move(*fromEnvironment)), true};
        }
    }
    if (inFile != fileValues_.end()) return Found{inFile->second, false};
    return std::nullopt;
}

bool Settings::Has(std::string_view key) const { return Find(key).has_value(); }

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto found = Find(key);
    if (!found) return std::string(defaultValue);
    return ValueText(found->value);
}

std::int64_t Settings::GetInt(std::string_view key, std::int64_t defaultValue) const {
    const auto found = Find(key);
    if (!found) return defaultValue;
    std::optional<std::int64_t> result;
    if (const auto* i = std::get_if<std::int64_t>(&found->value)) {
        result = *i;
    } else if (const auto* d = std::get_if<double>(&found->value)) {
        if (const auto truncated = value_text::TruncateToInt64(*d);
            truncated && static_cast<double>(*truncated) == *d) {
            result = truncated;
        }
    } else if (const auto* s = std::get_if<std::string>(&found->value)) {
        result = value_text::ParseInteger(*s);
    }
    if (!result) {
        WarnUnconverted(key, found->fromEnvironment, "a whole number");
        return defaultValue;
    }
    return *result;
}

bool Settings::GetBool(std::string_view key, bool defaultValue) const {
    const auto found = Find(key);
    if (!found) return defaultValue;
    if (const auto* b = std::get_if<bool>(&found->value)) return *b;
    if (const auto* i = std::get_if<std::int64_t>(&found->value)) {
        if (*i == 0 || *i == 1) return *i == 1;
    } else if (const auto* s = std::get_if<std::string>(&found->value)) {
        const auto text = value_text::TrimBlanks(*s);
        for (const char* yes : {"true", "1", "yes", "on"}) {
            if (value_text::EqualsIgnoreCase(text, yes)) return true;
        }
        for (const char* no : {"false", "0", "no", "off"}) {
            if (value_text::EqualsIgnoreCase(text, no)) return false;
        }
    }
    WarnUnconverted(key, found->fromEnvironment, "true or false");
    return defaultValue;
}

std::string Settings::Describe() const {
    std::string text = "settings file: ";
    if (filePath_.empty()) {
        text += "(none)";
    } else {
        text += filePath_.string();
        if (!fileFound_) text += " (not found)";
    }
    text += '\n';
    std::set<std::string, std::less<>> names;
    for (const auto& [key, value] : fileValues_) names.insert(key);
    names.insert(environmentOnlyKeys_.begin(), environmentOnlyKeys_.end());
    for (const auto& name : names) {
        const auto found = Find(name);
        if (!found) continue;
        text += name + " = ";
        if (IsSecretKey(name)) {
            text += "***";
        } else if (const auto* s = std::get_if<std::string>(&found->value)) {
            text += Quoted(*s);
        } else {
            text += ValueText(found->value);
        }
        text += found->fromEnvironment ? " (environment)\n" : " (file)\n";
    }
    return text;
}

} // namespace engine

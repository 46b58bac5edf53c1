#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Raised when a settings file exists but cannot be read or is not a flat JSON object. The message
// names the file and the place: "settings file /a/b.json: line 3, column 14: expected ',' or '}'".
// It never quotes a setting's value.
class SettingsError : public std::runtime_error {
public:
    SettingsError(std::filesystem::path path, std::size_t line, std::size_t column, std::size_t offset,
                  const std::string& message)
        : std::runtime_error(message), path_(std::move(path)), line_(line), column_(column), offset_(offset) {}

    const std::filesystem::path& Path() const noexcept { return path_; }
    // 1-based line and byte column of the fault; 0 when the fault has no place (an unreadable file).
    std::size_t Line() const noexcept { return line_; }
    std::size_t Column() const noexcept { return column_; }
    // 0-based byte offset of the fault in the file.
    std::size_t Offset() const noexcept { return offset_; }

private:
    std::filesystem::path path_;
    std::size_t line_;
    std::size_t column_;
    std::size_t offset_;
};

// The game's settings: addresses, keys and ids that never live in the code.
//
// Sources, strongest first:
// 1. the environment: the setting "remoteConfigFile" is overridden by the variable
//    QUORVALE_REMOTE_CONFIG_FILE (see EnvironmentName for the mapping). A variable that is set counts,
//    even when it is empty (so QUORVALE_REMOTE_CONFIG_FILE= switches a file setting off);
// 2. the settings file: one flat JSON object whose values are texts, numbers or true/false, e.g.
//    {"remoteConfigFile": "remote.json", "consentEndpoint": "https://...", "adsRetries": 3}.
//    A missing file is no error (no settings); a file that exists but does not parse, or holds an
//    object, an array or null as a value, throws SettingsError with the path and the line and column.
//
// Reads convert where sensible and otherwise give the default (with a warning that names the key,
// never the value):
// - GetString: a text as it is; a number in decimal ("3", "0.5"); true/false as "true"/"false".
// - GetInt: a whole number in 64 bits, or a text holding one ("42", " -7 "); 3.0 counts, 3.5 does not.
// - GetBool: true/false, the numbers 1/0, or the texts "true", "false", "1", "0", "yes", "no", "on",
//   "off" in any letter case.
//
// Secrets: a setting whose name contains "key", "secret" or "token" (any letter case) is secret. The
// settings never log a value, and Describe() masks the secret ones. Callers must not log them either:
// use IsSecretKey() before logging a setting.
//
// The environment is read through a lookup function, so tests never touch the real environment.
// A Settings object is cheap to copy; reads are const, main thread only.
class Settings {
public:
    // Gives the value of the environment variable name, or none when it is not set.
    using EnvLookup = std::function<std::optional<std::string>(std::string_view name)>;
    using Value = std::variant<bool, std::int64_t, double, std::string>;

    // No file, no environment: every read gives its default.
    Settings();
    // The file at path (a missing file is fine) overridden by the variables that env gives.
    // Throws SettingsError for an invalid file.
    Settings(const std::filesystem::path& file, EnvLookup env);
    // No file; only the variables that env gives.
    explicit Settings(EnvLookup env);

    // The file at path overridden by the process environment.
    static Settings Load(const std::filesystem::path& file);
    // Only the process environment.
    static Settings FromEnvironmentOnly();
    // Given values in place of a file (for tests and tools), overridden by env when one is given.
    static Settings FromValues(std::map<std::string, Value> values, EnvLookup env = {});
    // The lookup of the process environment (getenv).
    static EnvLookup ProcessEnvironment();

    // The environment variable of a setting: "QUORVALE_" and the name in upper snake case. A '_' goes
    // before an upper-case letter that follows a lower-case letter or a digit, and before the last
    // capital of a run of capitals that a lower-case letter follows; letters become upper case, digits
    // stay, every other character becomes '_'.
    //   remoteConfigFile -> QUORVALE_REMOTE_CONFIG_FILE    consentApiKey -> QUORVALE_CONSENT_API_KEY
    //   consentURL -> QUORVALE_CONSENT_URL                 httpURLPath -> QUORVALE_HTTP_URL_PATH
    //   ads2Id -> QUORVALE_ADS2_ID                         remote_config.file -> QUORVALE_REMOTE_CONFIG_FILE
    static std::string EnvironmentName(std::string_view key);

    // True when the name contains "key", "secret" or "token", ignoring letter case.
    static bool IsSecretKey(std::string_view name);

    bool Has(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    std::int64_t GetInt(std::string_view key, std::int64_t defaultValue = 0) const;
    bool GetBool(std::string_view key, bool defaultValue = false) const;

    // The settings file this object read ("" when none was named) and whether it existed.
    const std::filesystem::path& FilePath() const { return filePath_; }
    bool FileFound() const { return fileFound_; }

    // A readable list for the log or the debug console: the file line, then one line per setting of
    // the file and per setting read so far from the environment only, sorted by name:
    //   settings file: /home/me/.config/quorvale/settings.json
    //   adsRetries = 3 (file)
    //   consentApiKey = *** (environment)
    //   remoteConfigFile = "remote.json" (file)
    // Secret settings show "***" in place of their value.
    std::string Describe() const;

private:
    struct Found {
        Value value;
        bool fromEnvironment;
    };
    std::optional<Found> Find(std::string_view key) const;
    void LoadFile(const std::filesystem::path& file);

    std::filesystem::path filePath_;
    bool fileFound_ = false;
    std::map<std::string, Value, std::less<>> fileValues_;
    EnvLookup env_;
    // Names read from the environment that the file does not hold, so that Describe() can list them
    // (the environment cannot be listed through a lookup function).
    mutable std::set<std::string, std::less<>> environmentOnlyKeys_;
};

} // namespace engine

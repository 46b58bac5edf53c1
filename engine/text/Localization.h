#pragma once

#include "engine/core/Event.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>
#include <utility>

namespace engine {

// Raised when a translation table cannot be loaded. The message names the file and, for a
// malformed file, the place: "translation table /a/en.json: line 3, column 14: expected ',' or '}'".
class LocalizationError : public std::runtime_error {
public:
    LocalizationError(std::filesystem::path path, std::size_t line, std::size_t column, const std::string& message)
        : std::runtime_error(message), path_(std::move(path)), line_(line), column_(column) {}

    const std::filesystem::path& Path() const noexcept { return path_; }
    // 1-based line and byte column of the fault; 0 when the fault has no place (a missing file).
    std::size_t Line() const noexcept { return line_; }
    std::size_t Column() const noexcept { return column_; }

private:
    std::filesystem::path path_;
    std::size_t line_;
    std::size_t column_;
};

// Translates text keys into the current language. Each language is one flat JSON object
// (<table directory>/<language>.json, key -> text). Main thread only.
class Localization {
private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
    };

public:
    using Table = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

    // One named parameter: "{name}" in a text is replaced by value.
    struct Parameter {
        std::string_view name;
        std::string_view value;
    };

    // The instance the game uses; it starts with no language and no table directory.
    static Localization& Default();

    Localization() = default;
    // Tables are loaded from directory by SetLanguage.
    explicit Localization(std::filesystem::path tableDirectory);
    // An in-memory table as the current language.
    Localization(std::string language, Table table);

    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    void SetTableDirectory(std::filesystem::path tableDirectory);

    // Loads <table directory>/<code>.json and makes it current. On failure (LocalizationError; a
    // code other than letters, digits, '-' and '_' is std::invalid_argument) the current table stays.
    void SetLanguage(std::string_view code);
    // Makes table the current one for language.
    void SetTable(std::string language, Table table);

    const std::string& CurrentLanguage() const { return language_; }
    // The codes of the tables in the table directory, in code order; the current one alone when it
    // has no directory.
    std::vector<std::string> Languages() const;

    // The text of key; a missing key gives the key itself and is logged once per key.
    std::string Translate(std::string_view key) const;
    // The text of key with its "{Name}" parameters replaced.
    std::string Translate(std::string_view key, std::span<const Parameter> parameters) const;
    std::string Translate(std::string_view key, std::initializer_list<Parameter> parameters) const {
        return Translate(key, std::span<const Parameter>(parameters.begin(), parameters.size()));
    }

    // Replaces every "{Name}" of text that names a parameter by its value; other braces stay as
    // they are. With translateValues, a value that is a key of the table is replaced by its text.
    // A name given twice is std::invalid_argument.
    std::string Substitute(std::string_view text, std::span<const Parameter> parameters,
                           bool translateValues = false) const;

    // Raised after the current language (and so every translation) changed.
    Event<void()> OnLanguageChanged;

private:
    const std::string* Find(std::string_view key) const;

    std::filesystem::path tableDirectory_;
    std::string language_;
    Table table_;
    mutable std::unordered_set<std::string, TextHash, std::equal_to<>> reportedMissing_;
};

} // namespace engine

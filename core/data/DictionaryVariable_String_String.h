#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

// A shared table from text to text. SetValue(other) shares the other's dictionary:
// a later change through either shows in both.
class DictionaryVariable_String_String {
public:
    using Dictionary = std::map<std::string, std::string, std::less<>>;

    DictionaryVariable_String_String() : value_(std::make_shared<Dictionary>()) {}

    const Dictionary& Value() const { return *value_; }
    void SetValue(Dictionary dictionary) { value_ = std::make_shared<Dictionary>(std::move(dictionary)); }
    void SetValue(const DictionaryVariable_String_String& other) { value_ = other.value_; }

    // Adds an entry; a key already present is std::invalid_argument.
    void AddToDictionary(std::string key, std::string value);
    // The entry of key; a missing key is std::out_of_range.
    const std::string& GetValueFromKey(std::string_view key) const;

private:
    std::shared_ptr<Dictionary> value_;
};

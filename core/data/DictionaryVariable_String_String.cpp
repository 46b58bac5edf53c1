#include "core/data/DictionaryVariable_String_String.h"

#include <stdexcept>

void DictionaryVariable_String_String::AddToDictionary(std::string key, std::string value) {
    if (value_->contains(key)) throw std::invalid_argument("DictionaryVariable_String_String: the key \"" + key + "\" is already present");
    value_->emplace(std::move(key), std::move(value));
}

const std::string& DictionaryVariable_String_String::GetValueFromKey(std::string_view key) const {
    const auto it = value_->find(key);
    if (it == value_->end()) throw std::out_of_range("DictionaryVariable_String_String: no entry for the key \"" + std::string(key) + "\"");
    return it->second;
}

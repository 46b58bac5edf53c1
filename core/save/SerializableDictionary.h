#pragma once

#include <cstddef>
#include <map>
#include <vector>

// A dictionary that the data serializer keeps as two parallel lists, keyData and valueData.
// BeforeSerialize refills the lists from the dictionary; AfterDeserialize rebuilds the dictionary
// from them, pairing positions up to the shorter list (a repeated key keeps its later value).
template <typename TKey, typename TValue>
class SerializableDictionary : public std::map<TKey, TValue> {
public:
    std::vector<TKey> keyData;
    std::vector<TValue> valueData;

    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : *this) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }

    void OnAfterDeserialize() {
        this->clear();
        for (std::size_t i = 0; i < keyData.size() && i < valueData.size(); ++i) (*this)[keyData[i]] = valueData[i];
    }
};

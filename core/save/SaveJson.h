#pragma once

#include "engine/core/Log.h"
#include "engine/platform/DateTime.h"
#include "engine/store/JsonWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Reading and writing the members of the save records. A missing member keeps the value the
// record already holds; a member of the wrong kind throws RecordError, so that the whole record
// is set aside instead of being half applied. Records are read from a parsed document and written
// straight as text, member by member, into a buffer the save store reuses.
namespace savejson {

using Json = nlohmann::json;
using Writer = engine::JsonWriter;

class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] inline void Fail(std::string_view member, std::string_view what) {
    throw RecordError("member \"" + std::string(member) + "\" " + std::string(what));
}

// The member, or none when absent.
inline const Json* Find(const Json& object, std::string_view member) {
    if (!object.is_object()) Fail(member, "is read from something that is not an object");
    auto it = object.find(member);
    return it == object.end() ? nullptr : &*it;
}

inline void RequireObject(const Json& value, std::string_view member) {
    if (!value.is_object()) Fail(member, "is not an object");
}

inline void RequireArray(const Json& value, std::string_view member) {
    if (!value.is_array()) Fail(member, "is not a list");
}

template <typename Int>
Int ToInt(const Json& value, std::string_view member) {
    if (!value.is_number_integer()) Fail(member, "is not a whole number");
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) Fail(member, "is out of range");
        return static_cast<Int>(v);
    }
    const auto v = value.get<std::int64_t>();
    if (v < static_cast<std::int64_t>(std::numeric_limits<Int>::min()) ||
        (v > 0 && static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())))
        Fail(member, "is out of range");
    return static_cast<Int>(v);
}

inline void Read(const Json& o, std::string_view m, int& field) {
    if (const Json* v = Find(o, m)) field = ToInt<int>(*v, m);
}
inline void Read(const Json& o, std::string_view m, unsigned int& field) {
    if (const Json* v = Find(o, m)) field = ToInt<unsigned int>(*v, m);
}
inline void Read(const Json& o, std::string_view m, std::int64_t& field) {
    if (const Json* v = Find(o, m)) field = ToInt<std::int64_t>(*v, m);
}
inline void Read(const Json& o, std::string_view m, double& field) {
    if (const Json* v = Find(o, m)) {
        if (!v->is_number()) Fail(m, "is not a number");
        field = v->get<double>();
    }
}
// A number past the float range is kept as the nearest float, not made infinite.
inline void Read(const Json& o, std::string_view m, float& field) {
    if (const Json* v = Find(o, m)) {
        if (!v->is_number()) Fail(m, "is not a number");
        constexpr double kLargest = std::numeric_limits<float>::max();
        field = static_cast<float>(std::clamp(v->get<double>(), -kLargest, kLargest));
    }
}
inline void Read(const Json& o, std::string_view m, bool& field) {
    if (const Json* v = Find(o, m)) {
        if (!v->is_boolean()) Fail(m, "is not true or false");
        field = v->get<bool>();
    }
}
inline void Read(const Json& o, std::string_view m, std::string& field) {
    if (const Json* v = Find(o, m)) {
        if (!v->is_string()) Fail(m, "is not a text");
        field = v->get<std::string>();
    }
}
inline engine::DateTime ToDate(const Json& value, std::string_view member) {
    if (!value.is_string()) Fail(member, "is not a date-time text");
    const auto parsed = engine::DateTime::Parse(value.get<std::string>());
    if (!parsed) Fail(member, "is not a date-time");
    return *parsed;
}
inline void Read(const Json& o, std::string_view m, engine::DateTime& field) {
    if (const Json* v = Find(o, m)) field = ToDate(*v, m);
}
// An enumeration stored as its number, 0 to last.
template <typename E>
void ReadEnum(const Json& o, std::string_view m, E& field, int last) {
    if (const Json* v = Find(o, m)) {
        const int number = ToInt<int>(*v, m);
        if (number < 0 || number > last) Fail(m, "is not a known value");
        field = static_cast<E>(number);
    }
}

// A loaded value the catalogues do not allow counts as a member of the wrong kind.
template <typename T>
void RequireRange(T value, T lowest, T highest, std::string_view member) {
    if (value < lowest || value > highest)
        Fail(member, "is out of range: " + Json(value).dump() + " (expected " + Json(lowest).dump() + " to " +
                         Json(highest).dump() + ")");
}

// A member with a range of its own (a volume, a counter, an index) is brought back into it on load
// with a warning, and the rest of the record loads as saved: a value out of range in it is no
// reason to lose the record. An index outside its list takes fallback; anything else the nearest
// bound.
template <typename T>
void Bound(T& value, T lowest, T highest, std::string_view member) {
    if (value >= lowest && value <= highest) return;
    const T was = value;
    value = value < lowest ? lowest : highest;
    engine::Log::Warning("save member \"" + std::string(member) + "\" is out of range: " + Json(was).dump() + " (expected " +
                         Json(lowest).dump() + " to " + Json(highest).dump() + "); it loads as " + Json(value).dump());
}
template <typename T>
void BoundOr(T& value, T lowest, T highest, T fallback, std::string_view member) {
    if (value >= lowest && value <= highest) return;
    const T was = value;
    value = fallback;
    engine::Log::Warning("save member \"" + std::string(member) + "\" is out of range: " + Json(was).dump() + " (expected " +
                         Json(lowest).dump() + " to " + Json(highest).dump() + "); it loads as " + Json(value).dump());
}

// The most a saved count may hold: the game adds cards, sessions and taps to the loaded counts, so
// a count at the integer maximum would overflow at the next addition.
inline constexpr int kMostCount = 1'000'000'000;

inline void Write(Writer& w, std::string_view m, int value) {
    w.Key(m);
    w.Int(value);
}
inline void Write(Writer& w, std::string_view m, unsigned int value) {
    w.Key(m);
    w.Int(value);
}
inline void Write(Writer& w, std::string_view m, std::int64_t value) {
    w.Key(m);
    w.Int(value);
}
inline void Write(Writer& w, std::string_view m, double value) {
    w.Key(m);
    w.Double(value);
}
// A float in its shortest round-trip form (0.7f is written 0.7, not 0.699999988...).
inline void Write(Writer& w, std::string_view m, float value) {
    w.Key(m);
    w.Float(value);
}
inline void Write(Writer& w, std::string_view m, bool value) {
    w.Key(m);
    w.Bool(value);
}
inline void Write(Writer& w, std::string_view m, std::string_view value) {
    w.Key(m);
    w.String(value);
}
// A literal would otherwise be taken for a bool.
void Write(Writer& w, std::string_view m, const char* value) = delete;
inline void Write(Writer& w, std::string_view m, const engine::DateTime& value) {
    engine::DateTime::Text text;
    w.Key(m);
    w.String(value.ToText(text));
}
// The texts of a record's entries as last written, each with the value it was written from, so
// that writing the record again writes anew only the entries that changed and copies the rest.
// Kept side by side in key order: a save walks them all, and a walk through one block of memory
// costs far less than one through a node per entry.
template <typename Entry>
class EntryTexts {
public:
    // writeEntry(writer) writes entry as one value.
    template <typename WriteEntry>
    void Write(Writer& w, int key, const Entry& entry, WriteEntry writeEntry) {
        Kept& kept = Find(key);
        if (!kept.written || !(kept.entry == entry)) {
            kept.written = false; // until the new text is whole: a write that throws leaves none
            kept.text.clear();
            {
                Writer own(kept.text);
                writeEntry(own);
            }
            kept.entry = entry;
            kept.written = true;
        }
        w.Written(kept.text);
    }

private:
    struct Kept {
        int key = 0;
        Entry entry{};
        std::string text;
        bool written = false;
    };

    // Entries come in key order, so the one after the last is usually the one asked for.
    Kept& Find(int key) {
        if (next_ >= kept_.size() || kept_[next_].key != key) {
            const auto at = std::lower_bound(kept_.begin(), kept_.end(), key,
                                             [](const Kept& k, int wanted) { return k.key < wanted; });
            next_ = static_cast<std::size_t>(at - kept_.begin());
            if (at == kept_.end() || at->key != key) kept_.insert(at, Kept{key});
        }
        return kept_[next_++];
    }

    std::vector<Kept> kept_;
    std::size_t next_ = 0;
};

// A dictionary key, as decimal text.
inline void WriteKey(Writer& w, int key) {
    char text[12];
    w.Key(std::string_view(text, static_cast<std::size_t>(std::to_chars(text, text + sizeof text, key).ptr - text)));
}
inline void WriteNull(Writer& w, std::string_view m) {
    w.Key(m);
    w.Null();
}
inline void WriteInts(Writer& w, std::string_view m, const std::vector<int>& values) {
    w.Key(m);
    w.BeginArray();
    for (int value : values) w.Int(value);
    w.EndArray();
}
// A map from texts, as an object; writeValue writes each value.
template <typename Value, typename WriteValue>
void WriteTextMap(Writer& w, std::string_view m, const std::map<std::string, Value>& map, WriteValue writeValue) {
    w.Key(m);
    w.BeginObject();
    for (const auto& [key, value] : map) {
        w.Key(key);
        writeValue(value);
    }
    w.EndObject();
}

// A dictionary key written as decimal text.
inline int IntKey(const std::string& key, std::string_view member) {
    int value = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    if (error != std::errc() || end != key.data() + key.size()) Fail(member, "has the key \"" + key + "\", which is not a number");
    return value;
}

} // namespace savejson

namespace savejson {
// {"1": {"<int id>": entry}}; a null or absent "1" gives no entries.
template <typename Entry, typename ReadEntry>
std::map<int, Entry> ReadIdDictionary(const Json& record, ReadEntry readEntry) {
    std::map<int, Entry> result;
    if (const Json* entries = Find(record, "1"); entries && !entries->is_null()) {
        RequireObject(*entries, "1");
        for (const auto& [key, value] : entries->items()) {
            RequireObject(value, "1");
            result[IntKey(key, "1")] = readEntry(value);
        }
    }
    return result;
}

// writeEntry writes the members of one entry.
template <typename Entry, typename WriteEntry>
void WriteIdDictionary(Writer& w, const std::map<int, Entry>& entries, WriteEntry writeEntry) {
    w.BeginObject();
    w.Key("1");
    w.BeginObject();
    for (const auto& [id, entry] : entries) {
        WriteKey(w, id);
        w.BeginObject();
        writeEntry(entry);
        w.EndObject();
    }
    w.EndObject();
    w.EndObject();
}
} // namespace savejson

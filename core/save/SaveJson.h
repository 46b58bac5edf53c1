#pragma once

#include "engine/platform/DateTime.h"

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

// Reading and writing the members of the save records. A missing member keeps the value the
// record already holds; a member of the wrong kind throws RecordError, so that the whole record
// is set aside instead of being half applied.
namespace savejson {

using Json = nlohmann::json;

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

// A float in its shortest round-trip form (0.7f is written 0.7, not 0.699999988...); an infinite
// one as the largest float of its sign.
inline Json Float(float value) {
    if (std::isinf(value)) value = std::copysign(std::numeric_limits<float>::max(), value);
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double widened = 0;
    std::from_chars(text, end, widened);
    return widened;
}

// Makes every number of a record finite before it is written (JSON has no word for the others):
// an infinite one becomes the largest double of its sign. False when a number is not a number at
// all, which no value stands for: then the record must not be written.
inline bool MakeFinite(Json& value) {
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (std::isnan(number)) return false;
        if (std::isinf(number)) value = std::copysign(std::numeric_limits<double>::max(), number);
        return true;
    }
    if (value.is_structured())
        for (Json& child : value)
            if (!MakeFinite(child)) return false;
    return true;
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

template <typename Entry, typename WriteEntry>
Json WriteIdDictionary(const std::map<int, Entry>& entries, WriteEntry writeEntry) {
    Json object = Json::object();
    for (const auto& [id, entry] : entries) object[std::to_string(id)] = writeEntry(entry);
    return Json{{"1", std::move(object)}};
}
} // namespace savejson

#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

// One remote configuration value, as the service stores it: a bool, a 64-bit integer, a double or a
// text. JSON documents (lists of prices, the court order, ...) are kept as texts.
using RemoteValue = std::variant<bool, std::int64_t, double, std::string>;

// The conversions that the typed reads of RemoteConfigService apply to a stored value. They never
// throw; a value that does not convert gives false, 0 or 0.0 (and every value has a text).
//
// as bool:   bool itself; long != 0; double != 0 (NaN is false);
//            text "true" or "1", ignoring letter case and surrounding blanks; every other text false.
// as long:   bool 1 / 0; long itself; double truncated toward zero (0 when not finite or outside
//            the int64 range); text holding a whole decimal integer ("12", " -3 ", "+5"), else 0
//            ("12.5", "1e3", "0x10", "abc", "" and out-of-range texts give 0).
// as double: bool 1.0 / 0.0; long the nearest double; double itself; text holding a finite decimal
//            number with a point, whatever the locale ("1.5", "-2", "2e3"), else 0.0 ("1,5", "nan",
//            "inf", "1e400", "" give 0.0).
// as text:   bool "true" / "false"; long in decimal ("-12"); double in the shortest form that reads
//            back exactly ("0.1", "12", "1e+20"); text itself.
bool RemoteValueAsBool(const RemoteValue& value);
std::int64_t RemoteValueAsLong(const RemoteValue& value);
double RemoteValueAsDouble(const RemoteValue& value);
std::string RemoteValueAsString(const RemoteValue& value);

// True when value reads as the kind that like holds without being made up: for a bool true/false,
// 0/1 or their texts ("TRUE", " 0 "); for a long a whole number, an integral double or a text
// holding a whole number; for a double any finite number or a text holding one; for a text
// anything. "abc" does not fit a long default, "12" does; 2.5 does not fit a long, 2.0 does.
bool RemoteValueFitsKindOf(const RemoteValue& value, const RemoteValue& like);
// What a value must be to fit the kind of like: "true or false", "a whole number", "a number" or
// "a text" (for log lines).
const char* RemoteValueKindDescription(const RemoteValue& like);

// The name of the kind a value holds: "bool", "long", "double" or "text" (for debug displays).
const char* RemoteValueKindName(const RemoteValue& value);

} // namespace engine

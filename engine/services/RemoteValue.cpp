#include "engine/services/RemoteValue.h"

#include "engine/services/ValueText.h"

#include <cmath>

namespace engine {

namespace {
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;
} // namespace

bool RemoteValueAsBool(const RemoteValue& value) {
    return std::visit(Overloaded{
                          [](bool b) { return b; },
                          [](std::int64_t i) { return i != 0; },
                          [](double d) { return d != 0.0 && !std::isnan(d); },
                          [](const std::string& s) {
                              const auto text = value_text::TrimBlanks(s);
                              return value_text::EqualsIgnoreCase(text, "true") || text == "1";
                          },
                      },
                      value);
}

std::int64_t RemoteValueAsLong(const RemoteValue& value) {
    return std::visit(Overloaded{
                          [](bool b) -> std::int64_t { return b ? 1 : 0; },
                          [](std::int64_t i) { return i; },
                          [](double d) { return value_text::TruncateToInt64(d).value_or(0); },
                          [](const std::string& s) { return value_text::ParseInteger(s).value_or(0); },
                      },
                      value);
}

double RemoteValueAsDouble(const RemoteValue& value) {
    return std::visit(Overloaded{
                          [](bool b) { return b ? 1.0 : 0.0; },
                          [](std::int64_t i) { return static_cast<double>(i); },
                          [](double d) { return d; },
                          [](const std::string& s) { return value_text::ParseFiniteDouble(s).value_or(0.0); },
                      },
                      value);
}

std::string RemoteValueAsString(const RemoteValue& value) {
    return std::visit(Overloaded{
                          [](bool b) -> std::string { return b ? "true" : "false"; },
                          [](std::int64_t i) { return std::to_string(i); },
                          [](double d) { return value_text::ShortestText(d); },
                          [](const std::string& s) { return s; },
                      },
                      value);
}

bool RemoteValueFitsKindOf(const RemoteValue& value, const RemoteValue& like) {
    switch (like.index()) {
    case 0: // bool
        return std::visit(Overloaded{
                              [](bool) { return true; },
                              [](std::int64_t i) { return i == 0 || i == 1; },
                              [](double) { return false; },
                              [](const std::string& s) {
                                  const auto text = value_text::TrimBlanks(s);
                                  return value_text::EqualsIgnoreCase(text, "true") ||
                                         value_text::EqualsIgnoreCase(text, "false") || text == "1" || text == "0";
                              },
                          },
                          value);
    case 1: // long
        return std::visit(Overloaded{
                              [](bool) { return false; },
                              [](std::int64_t) { return true; },
                              [](double d) {
                                  const auto whole = value_text::TruncateToInt64(d);
                                  return whole && static_cast<double>(*whole) == d;
                              },
                              [](const std::string& s) { return value_text::ParseInteger(s).has_value(); },
                          },
                          value);
    case 2: // double
        return std::visit(Overloaded{
                              [](bool) { return false; },
                              [](std::int64_t) { return true; },
                              [](double d) { return std::isfinite(d); },
                              [](const std::string& s) { return value_text::ParseFiniteDouble(s).has_value(); },
                          },
                          value);
    default: return true; // every value has an exact text
    }
}

const char* RemoteValueKindDescription(const RemoteValue& like) {
    switch (like.index()) {
    case 0: return "true or false";
    case 1: return "a whole number";
    case 2: return "a number";
    default: return "a text";
    }
}

const char* RemoteValueKindName(const RemoteValue& value) {
    switch (value.index()) {
    case 0: return "bool";
    case 1: return "long";
    case 2: return "double";
    default: return "text";
    }
}

} // namespace engine

#include "core/data/RemoteConfigValues.h"

#include "engine/core/Log.h"

#include "engine/services/RemoteConfigService.h"
#include "engine/services/ValueText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace vt = engine::value_text;

void RemoteConfig_Base::Init(Defaults& defaults) const {
    auto parsed = ParseDefault();
    if (!parsed)
        throw std::invalid_argument("remote config value \"" + name_ + "\": the default \"" + DefaultValue + "\" is no " + KindName() +
                                    " value");
    if (defaults.contains(name_)) throw std::invalid_argument("remote config value \"" + name_ + "\" is already in the defaults");
    defaults.emplace(name_, std::move(*parsed));
}

std::optional<engine::RemoteValue> RemoteConfig_Base::Value(const engine::RemoteConfigService* service) const {
    if (!service) return ParseDefault();
    return service->GetValue(name_);
}

std::optional<bool> RemoteConfig_Base::ParseBool(std::string_view text) {
    if (vt::EqualsIgnoreCase(text, "true")) return true;
    if (vt::EqualsIgnoreCase(text, "false")) return false;
    return std::nullopt;
}

std::optional<int> RemoteConfig_Base::ParseInt(std::string_view text) {
    const auto value = vt::ParseInteger(text);
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<float> RemoteConfig_Base::ParseFloat(std::string_view text) {
    const auto value = vt::ParseFiniteDouble(text);
    if (!value) return std::nullopt;
    const auto single = static_cast<float>(*value);
    if (!std::isfinite(single)) return std::nullopt;
    return single;
}

bool RemoteConfig_Base::AsBool(const std::optional<engine::RemoteValue>& value) { return value && engine::RemoteValueAsBool(*value); }

int RemoteConfig_Base::AsInt(const std::optional<engine::RemoteValue>& value) {
    if (!value) return 0;
    // The low 32 bits, as a two's complement int (the cut of a 64-bit value to 32 bits).
    return static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(engine::RemoteValueAsLong(*value))));
}

float RemoteConfig_Base::AsFloat(const std::optional<engine::RemoteValue>& value) {
    return value ? static_cast<float>(engine::RemoteValueAsDouble(*value)) : 0.0f;
}

std::string RemoteConfig_Base::AsString(const std::optional<engine::RemoteValue>& value) {
    return value ? engine::RemoteValueAsString(*value) : std::string();
}

std::unique_ptr<RemoteConfig_Base> RemoteConfig_Base::Create(std::string_view kindName, std::string name, std::string defaultValue) {
    if (kindName == "Bool") return std::make_unique<BoolRemoteConfig>(std::move(name), std::move(defaultValue));
    if (kindName == "Int") return std::make_unique<IntRemoteConfig>(std::move(name), std::move(defaultValue));
    if (kindName == "Float") return std::make_unique<FloatRemoteConfig>(std::move(name), std::move(defaultValue));
    if (kindName == "String") return std::make_unique<StringRemoteConfig>(std::move(name), std::move(defaultValue));
    return nullptr;
}

// --- Bool ---
std::optional<engine::RemoteValue> BoolRemoteConfig::ParseDefault() const {
    const auto parsed = ParseBool(DefaultValue);
    if (!parsed) return std::nullopt;
    return engine::RemoteValue(*parsed);
}
std::string BoolRemoteConfig::NameAndValueForDebug(const engine::RemoteConfigService* service) const {
    return RemoteConfigName() + " - " + (AsBool(Value(service)) ? "True" : "False");
}
bool BoolRemoteConfig::TypeCheckForEditor(std::string_view value) const { return value == "true" || value == "false"; }

// --- Int ---
std::optional<engine::RemoteValue> IntRemoteConfig::ParseDefault() const {
    const auto parsed = ParseInt(DefaultValue);
    if (!parsed) return std::nullopt;
    return engine::RemoteValue(static_cast<std::int64_t>(*parsed));
}
std::string IntRemoteConfig::NameAndValueForDebug(const engine::RemoteConfigService* service) const {
    return RemoteConfigName() + " - " + std::to_string(AsInt(Value(service)));
}
bool IntRemoteConfig::TypeCheckForEditor(std::string_view value) const { return ParseInt(value).has_value(); }

// --- Float ---
std::optional<engine::RemoteValue> FloatRemoteConfig::ParseDefault() const {
    const auto parsed = ParseFloat(DefaultValue);
    if (!parsed) return std::nullopt;
    return engine::RemoteValue(static_cast<double>(*parsed));
}
std::string FloatRemoteConfig::NameAndValueForDebug(const engine::RemoteConfigService* service) const {
    const float value = AsFloat(Value(service));
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return RemoteConfigName() + " - " + std::string(buffer, result.ptr);
}
bool FloatRemoteConfig::TypeCheckForEditor(std::string_view value) const { return ParseFloat(value).has_value(); }

// --- String ---
std::optional<engine::RemoteValue> StringRemoteConfig::ParseDefault() const { return engine::RemoteValue(DefaultValue); }
std::string StringRemoteConfig::NameAndValueForDebug(const engine::RemoteConfigService* service) const {
    return RemoteConfigName() + " - " + engine::Log::Excerpt(AsString(Value(service)));
}
bool StringRemoteConfig::TypeCheckForEditor(std::string_view value) const {
    return value != "true" && value != "false" && !ParseInt(value).has_value();
}

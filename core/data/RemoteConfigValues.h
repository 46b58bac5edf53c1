#pragma once

#include "engine/services/RemoteValue.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class RemoteConfigService;
}

// One remotely configured value: its key is the asset's own name, and its authored
// default is a text that the kind parses when the defaults are handed to the service.
class RemoteConfig_Base {
public:
    using Defaults = std::map<std::string, engine::RemoteValue>;

    static constexpr std::string_view WrongTypeMessage = "Default Value type is wrong!!!";

    RemoteConfig_Base(std::string name, std::string defaultValue) : DefaultValue(std::move(defaultValue)), name_(std::move(name)) {}
    virtual ~RemoteConfig_Base() = default;

    const std::string& RemoteConfigName() const { return name_; }
    std::string DefaultValue;

    // The kind's name as authored: "Bool", "Int", "Float" or "String".
    virtual const char* KindName() const = 0;

    // Adds (name, parsed default) to the defaults. A default that does not parse, or a name already
    // in the table, is std::invalid_argument naming the value.
    void Init(Defaults& defaults) const;
    // The default parsed for this kind, or none when it does not parse (ints and floats invariantly).
    virtual std::optional<engine::RemoteValue> ParseDefault() const = 0;

    // The service's current value for the name (the default handed over until fetched values are
    // activated); none when the service holds no value of that name. With no service installed
    // (tools, tests), the parsed default.
    std::optional<engine::RemoteValue> Value(const engine::RemoteConfigService* service) const;

    // "<name> - <value>": bool "True"/"False", int cut to 32 bits, float cut to single precision,
    // text unchanged.
    virtual std::string NameAndValueForDebug(const engine::RemoteConfigService* service) const = 0;
    // The authoring check of a default text.
    virtual bool TypeCheckForEditor(std::string_view value) const = 0;

    // Parsers shared by the kinds (invariant: no locale, point as the decimal separator).
    static std::optional<bool> ParseBool(std::string_view text);     // "true"/"false", any letter case
    static std::optional<int> ParseInt(std::string_view text);       // a whole number in 32 bits
    static std::optional<float> ParseFloat(std::string_view text);   // a finite single-precision number

    // Typed reads of a service value as the holder's reads give them.
    static bool AsBool(const std::optional<engine::RemoteValue>& value);
    static int AsInt(const std::optional<engine::RemoteValue>& value);     // 64-bit value cut to 32 bits
    static float AsFloat(const std::optional<engine::RemoteValue>& value); // double cut to single precision
    static std::string AsString(const std::optional<engine::RemoteValue>& value);

    // Builds the kind named kindName ("Bool", "Int", "Float", "String"); null for another name.
    static std::unique_ptr<RemoteConfig_Base> Create(std::string_view kindName, std::string name, std::string defaultValue);

private:
    std::string name_;
};

class BoolRemoteConfig final : public RemoteConfig_Base {
public:
    using RemoteConfig_Base::RemoteConfig_Base;
    const char* KindName() const override { return "Bool"; }
    std::optional<engine::RemoteValue> ParseDefault() const override;
    std::string NameAndValueForDebug(const engine::RemoteConfigService* service) const override;
    // Exactly "true" or "false".
    bool TypeCheckForEditor(std::string_view value) const override;
};

class IntRemoteConfig final : public RemoteConfig_Base {
public:
    using RemoteConfig_Base::RemoteConfig_Base;
    const char* KindName() const override { return "Int"; }
    std::optional<engine::RemoteValue> ParseDefault() const override;
    std::string NameAndValueForDebug(const engine::RemoteConfigService* service) const override;
    // Parses as an int.
    bool TypeCheckForEditor(std::string_view value) const override;
};

class FloatRemoteConfig final : public RemoteConfig_Base {
public:
    using RemoteConfig_Base::RemoteConfig_Base;
    const char* KindName() const override { return "Float"; }
    std::optional<engine::RemoteValue> ParseDefault() const override;
    std::string NameAndValueForDebug(const engine::RemoteConfigService* service) const override;
    // Parses as a float.
    bool TypeCheckForEditor(std::string_view value) const override;
};

class StringRemoteConfig final : public RemoteConfig_Base {
public:
    using RemoteConfig_Base::RemoteConfig_Base;
    const char* KindName() const override { return "String"; }
    std::optional<engine::RemoteValue> ParseDefault() const override;
    std::string NameAndValueForDebug(const engine::RemoteConfigService* service) const override;
    // Neither "true" nor "false", and not an int.
    bool TypeCheckForEditor(std::string_view value) const override;
};

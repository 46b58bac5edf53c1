#pragma once

#include "engine/services/AnalyticsRecord.h"
#include "engine/services/FixedText.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// The stand-in of an attribution service, whose events carry no name: each is identified by a
// token and may carry callback parameters, a revenue and a transaction id. It records each tracked
// event as a JSON line in its file:
//   {"time":...,"call":"track","token":"a1b2c3","callback":{"step":"3"},
//    "revenue":{"amount":1.99,"currency":"EUR"},"transaction":"T-1"}
// Main thread only; making and tracking an event never blocks and allocates nothing.
class AttributionRecorder {
public:
    class Event {
    public:
        explicit Event(std::string_view token) : token_(token) {}
        // Up to four parameters; later ones are not kept.
        void AddCallbackParameter(std::string_view key, std::string_view value);
        void SetRevenue(double amount, std::string_view currency);
        void SetTransactionId(std::string_view id);

    private:
        friend class AttributionRecorder;
        static constexpr std::size_t kMaxParameters = 4;
        struct Parameter {
            FixedText<32> key;
            FixedText<96> value;
        };
        FixedText<32> token_;
        Parameter parameters_[kMaxParameters];
        std::size_t parameterCount_ = 0;
        std::optional<double> revenue_;
        FixedText<8> currency_;
        FixedText<96> transaction_;
    };

    explicit AttributionRecorder(std::filesystem::path file, JsonLinesFile::Limits limits = {})
        : record_(std::move(file), limits) {}

    void Track(const Event& event);

    void Flush() { record_.Flush(); }
    const std::filesystem::path& Path() const { return record_.Path(); }

private:
    AnalyticsRecord record_;
};

} // namespace engine

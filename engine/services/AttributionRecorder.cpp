#include "engine/services/AttributionRecorder.h"

namespace engine {

void AttributionRecorder::Event::AddCallbackParameter(std::string_view key, std::string_view value) {
    if (parameterCount_ == kMaxParameters) return;
    Parameter& parameter = parameters_[parameterCount_++];
    parameter.key.Append(key);
    parameter.value.Append(value);
}

void AttributionRecorder::Event::SetRevenue(double amount, std::string_view currency) {
    revenue_ = amount;
    currency_.Clear();
    currency_.Append(currency);
}

void AttributionRecorder::Event::SetTransactionId(std::string_view id) {
    transaction_.Clear();
    transaction_.Append(id);
}

void AttributionRecorder::Track(const Event& event) {
    JsonLine* line = record_.Start("track");
    if (!line) return;
    line->Key("token");
    line->Text(event.token_);
    if (event.parameterCount_ > 0) {
        line->Key("callback");
        line->BeginObject();
        for (std::size_t i = 0; i < event.parameterCount_; ++i) {
            line->Key(event.parameters_[i].key);
            line->Text(event.parameters_[i].value);
        }
        line->EndObject();
    }
    if (event.revenue_) {
        line->Key("revenue");
        line->BeginObject();
        line->Key("amount");
        line->Number(*event.revenue_);
        line->Key("currency");
        line->Text(event.currency_);
        line->EndObject();
    }
    if (!event.transaction_.Empty()) {
        line->Key("transaction");
        line->Text(event.transaction_);
    }
    record_.Finish();
}

} // namespace engine

/*
 * Walks a JSON document through small readers, each a node pointer plus the file name and the path
 * that led to it. Going into a member or element makes a new reader with a longer path, and the
 * typed getters check the node's kind and range before giving a value. A check that does not hold
 * ends in Fail, which throws, so the code after it can rely on it. The JSON is pointed to, not
 * copied, and must outlive the readers made from it.
 */
#include "engine/assets/DataReader.h"

#include <cmath>
#include <sstream>

namespace engine {

DataReader::DataReader(const nlohmann::json& document, std::string file)
    : DataReader(&document, std::move(file), std::string()) {}

DataReader::DataReader(const nlohmann::json* node, std::string file, std::string path)
    : node_(node), file_(std::move(file)), path_(std::move(path)) {}

void DataReader::Fail(std::string_view problem) const {
    std::string message = file_ + ": " + (path_.empty() ? std::string("(document)") : path_) + ": ";
    message.append(problem);
    throw AssetError(file_, message);
}

// A member authored as null counts as present, so the Or getters then fail on its type instead of
// using their default.
bool DataReader::Has(std::string_view member) const {
    return node_->is_object() && node_->find(member) != node_->end();
}

DataReader DataReader::operator[](std::string_view member) const {
    const std::string path = path_.empty() ? std::string(member) : path_ + "." + std::string(member);
    if (!node_->is_object()) Fail("expected an object");
    auto it = node_->find(member);
    // The reader made here only carries the longer path: asking items[2] for type reports
    // items[2].type as missing.
    if (it == node_->end()) DataReader(node_, file_, path).Fail("missing");
    return DataReader(&*it, file_, path);
}

DataReader DataReader::At(std::size_t index) const {
    if (!node_->is_array()) Fail("expected a list");
    if (index >= node_->size()) Fail("has no element " + std::to_string(index));
    return DataReader(&(*node_)[index], file_, path_ + "[" + std::to_string(index) + "]");
}

std::size_t DataReader::Size() const {
    if (!node_->is_array()) Fail("expected a list");
    return node_->size();
}

void DataReader::ExpectSize(std::size_t n) const {
    if (Size() != n) Fail("expected " + std::to_string(n) + " elements, found " + std::to_string(Size()));
}

bool DataReader::Bool() const {
    if (!node_->is_boolean()) Fail("expected true or false");
    return node_->get<bool>();
}

std::int64_t DataReader::Long(std::int64_t min, std::int64_t max) const {
    if (!node_->is_number_integer()) Fail("expected a whole number");
    // Checked while still unsigned, because a value above the signed range, such as
    // 9223372036854775808, would turn negative in the conversion below and could pass as in range.
    if (node_->is_number_unsigned() && node_->get<std::uint64_t>() > static_cast<std::uint64_t>(max))
        Fail("out of range, at most " + std::to_string(max));
    const std::int64_t value = node_->get<std::int64_t>();
    if (value < min || value > max)
        Fail(std::to_string(value) + " is out of range " + std::to_string(min) + " to " + std::to_string(max));
    return value;
}

// The limits are int values and are applied before the cast, so narrowing loses nothing.
int DataReader::Int(int min, int max) const { return static_cast<int>(Long(min, max)); }

double DataReader::Double(double min, double max) const {
    if (!node_->is_number()) Fail("expected a number");
    const double value = node_->get<double>();
    // Must come before the range test: NaN compares false with both limits, and infinity fits the
    // default ones.
    if (!std::isfinite(value)) Fail("expected a finite number");
    if (value < min || value > max) {
        std::ostringstream text;
        text << value << " is out of range " << min << " to " << max;
        Fail(text.str());
    }
    return value;
}

float DataReader::Float(float min, float max) const { return static_cast<float>(Double(min, max)); }

Vector3 DataReader::Vector() const {
    ExpectSize(3);
    return {At(0).Float(), At(1).Float(), At(2).Float()};
}

Vector3 DataReader::VectorOr(std::string_view member, Vector3 fallback) const {
    return Has(member) ? (*this)[member].Vector() : fallback;
}

std::string DataReader::String() const {
    if (!node_->is_string()) Fail("expected a text");
    return node_->get<std::string>();
}

bool DataReader::BoolOr(std::string_view member, bool fallback) const {
    return Has(member) ? (*this)[member].Bool() : fallback;
}
int DataReader::IntOr(std::string_view member, int fallback, int min, int max) const {
    return Has(member) ? (*this)[member].Int(min, max) : fallback;
}
double DataReader::DoubleOr(std::string_view member, double fallback) const {
    return Has(member) ? (*this)[member].Double() : fallback;
}
float DataReader::FloatOr(std::string_view member, float fallback) const {
    return Has(member) ? (*this)[member].Float() : fallback;
}
std::string DataReader::StringOr(std::string_view member, std::string fallback) const {
    return Has(member) ? (*this)[member].String() : std::move(fallback);
}

} // namespace engine

#pragma once

#include <string>

// Shared mutable value cells: several components read and write the same cell. No change notice.
template <typename T>
class ValueCell {
public:
    ValueCell() = default;
    explicit ValueCell(T value) : value_(value) {}

    const T& Value() const { return value_; }
    void SetValue(const T& value) { value_ = value; }
    void SetValue(const ValueCell& other) { value_ = other.value_; }
    // Adds the amount (number cells).
    void ApplyChange(const T& amount) { value_ += amount; }
    void ApplyChange(const ValueCell& other) { value_ += other.value_; }

    std::string name; // the cell's asset name

private:
    T value_{};
};

class IntVariable : public ValueCell<int> {
public:
    using ValueCell::ValueCell;
};
class FloatVariable : public ValueCell<float> {
public:
    using ValueCell::ValueCell;
};
class DoubleVariable : public ValueCell<double> {
public:
    using ValueCell::ValueCell;
};

// A flag cell; ApplyChange sets the value rather than adding.
class BoolVariable : public ValueCell<bool> {
public:
    using ValueCell::ValueCell;
    void ApplyChange(bool value) { SetValue(value); }
    void ApplyChange(const BoolVariable& other) { SetValue(other.Value()); }
};

#pragma once

#include "core/data/ValueCells.h"

#include <stdexcept>

// A number that is either a constant or the value of a shared cell. A new reference
// uses its constant; clear UseConstant to read the cell instead. The cell is not owned: it is an
// authored data asset that outlives the reference.
template <typename T, typename Cell>
class ValueReference {
public:
    ValueReference() = default;
    explicit ValueReference(T value) : ConstantValue(value) {}

    bool UseConstant = true;
    T ConstantValue{};
    Cell* Variable = nullptr;

    // ConstantValue while UseConstant is set, otherwise the cell's value. Reading a cell reference
    // that has no cell is an authoring error (std::logic_error).
    T Value() const {
        if (UseConstant) return ConstantValue;
        if (!Variable) throw std::logic_error("a reference set to read its variable has no variable");
        return Variable->Value();
    }
    operator T() const { return Value(); }
};

class IntReference : public ValueReference<int, IntVariable> {
public:
    using ValueReference::ValueReference;
};
class FloatReference : public ValueReference<float, FloatVariable> {
public:
    using ValueReference::ValueReference;
};
class DoubleReference : public ValueReference<double, DoubleVariable> {
public:
    using ValueReference::ValueReference;
};

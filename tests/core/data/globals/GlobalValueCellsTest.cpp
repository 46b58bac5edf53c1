#include "core/data/DictionaryVariable_String_String.h"
#include "core/data/References.h"
#include "core/data/ValueCells.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(GlobalValueCells, ApplyChangeAddsForNumbersAndSetsForFlags) {
    IntVariable count(5);
    count.ApplyChange(-3);
    EXPECT_EQ(count.Value(), 2);
    DoubleVariable cash(1.5);
    cash.ApplyChange(DoubleVariable(2.0));
    EXPECT_DOUBLE_EQ(cash.Value(), 3.5);
    FloatVariable f(1);
    f.ApplyChange(0.5f);
    EXPECT_FLOAT_EQ(f.Value(), 1.5f);

    BoolVariable flag(true);
    flag.ApplyChange(false);
    EXPECT_FALSE(flag.Value()); // sets, does not toggle
    flag.ApplyChange(BoolVariable(true));
    EXPECT_TRUE(flag.Value());
    flag.ApplyChange(true);
    EXPECT_TRUE(flag.Value());
}

TEST(GlobalValueCells, SetValueFromAnotherCellCopies) {
    IntVariable a(1), b(9);
    a.SetValue(b);
    b.SetValue(20);
    EXPECT_EQ(a.Value(), 9);
}

TEST(GlobalValueCells, ReferencesUseTheirConstantUntilToldOtherwise) {
    IntReference fresh;
    EXPECT_TRUE(fresh.UseConstant);
    EXPECT_EQ(fresh.Value(), 0);

    IntVariable cell(42);
    IntReference seven(7);
    seven.Variable = &cell;
    EXPECT_TRUE(seven.UseConstant);
    EXPECT_EQ(seven.Value(), 7);
    EXPECT_EQ(static_cast<int>(seven), 7);
    seven.UseConstant = false;
    EXPECT_EQ(seven.Value(), 42);
    cell.SetValue(43);
    EXPECT_EQ(static_cast<int>(seven), 43); // shares the cell

    FloatReference speed(2.5f);
    EXPECT_FLOAT_EQ(speed, 2.5f);
    DoubleReference price(10.0);
    DoubleVariable priceCell(12.0);
    price.Variable = &priceCell;
    price.UseConstant = false;
    EXPECT_DOUBLE_EQ(price, 12.0);

    DoubleReference noCell;
    noCell.UseConstant = false;
    EXPECT_THROW(noCell.Value(), std::logic_error);
}

TEST(GlobalValueCells, StringDictionaryIsSharedBySetValueAndRefusesRepeatsAndMisses) {
    DictionaryVariable_String_String a, b;
    a.AddToDictionary("k", "v");
    EXPECT_EQ(a.GetValueFromKey("k"), "v");
    EXPECT_THROW(a.AddToDictionary("k", "w"), std::invalid_argument);
    EXPECT_THROW(a.GetValueFromKey("missing"), std::out_of_range);
    b.SetValue(a);
    a.AddToDictionary("x", "y");
    EXPECT_EQ(b.GetValueFromKey("x"), "y"); // the same dictionary
    b.SetValue(DictionaryVariable_String_String::Dictionary{{"only", "one"}});
    EXPECT_EQ(b.Value().size(), 1u);
    EXPECT_EQ(a.Value().size(), 2u);
}

} // namespace

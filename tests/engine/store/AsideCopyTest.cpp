/*
 * Checks that damaged text is kept under numbered names beside its key, without overwriting what
 * is there. KeepAsideCopy returns the name that holds the text, whether it was written now or
 * earlier, and the tests read the store back to confirm it.
 */
#include "engine/store/AsideCopy.h"
#include "engine/store/MemoryPreferenceStore.h"

#include <gtest/gtest.h>

namespace {

using engine::KeepAsideCopy;

TEST(AsideCopy, EachNewTextGetsTheNextNumberAndNoCopyIsOverwritten) {
    engine::MemoryPreferenceStore store;
    EXPECT_EQ(KeepAsideCopy(store, "record", "first damage"), "record.corrupt");
    EXPECT_EQ(KeepAsideCopy(store, "record", "second damage"), "record.corrupt.2");
    store.SetInt("record.corrupt.3", 7); // a name taken by something else is passed over
    EXPECT_EQ(KeepAsideCopy(store, "record", "third damage"), "record.corrupt.4");

    EXPECT_EQ(store.GetString("record.corrupt", ""), "first damage");
    EXPECT_EQ(store.GetString("record.corrupt.2", ""), "second damage");
    EXPECT_EQ(store.GetInt("record.corrupt.3", 0), 7);
    EXPECT_EQ(store.GetString("record.corrupt.4", ""), "third damage");
}

TEST(AsideCopy, AnAlreadyKeptTextIsNotCopiedAgain) {
    engine::MemoryPreferenceStore store;
    KeepAsideCopy(store, "record", "damage");
    KeepAsideCopy(store, "record", "other damage");
    EXPECT_EQ(KeepAsideCopy(store, "record", "other damage"), "record.corrupt.2");
    // The older text is found under the first name although a newer copy follows it, so the search
    // covers earlier copies and not just the latest.
    EXPECT_EQ(KeepAsideCopy(store, "record", "damage"), "record.corrupt");
    EXPECT_FALSE(store.HasKey("record.corrupt.3"));
}

} // namespace

// What only the memory store does: flush counting, the flushed view and crash simulation.

#include "engine/store/MemoryPreferenceStore.h"

#include <gtest/gtest.h>

namespace {

using engine::MemoryPreferenceStore;

TEST(MemoryPreferenceStore, CountsFlushes) {
    MemoryPreferenceStore store;
    EXPECT_EQ(store.FlushCount(), 0u);
    store.Flush();
    store.SetInt("a", 1);
    store.Flush();
    EXPECT_EQ(store.FlushCount(), 2u);
}

TEST(MemoryPreferenceStore, TellsFlushedFromUnflushed) {
    MemoryPreferenceStore store;
    store.SetString("currencyData", "saved");
    store.Flush();
    store.SetString("currencyData", "changed");
    store.SetInt("tutorial_end", 1);

    EXPECT_TRUE(store.HasPendingWrites());
    EXPECT_EQ(store.PendingWriteCount(), 2u);
    EXPECT_EQ(store.GetString("currencyData", ""), "changed");
    EXPECT_EQ(store.GetFlushedString("currencyData", ""), "saved");
    EXPECT_TRUE(store.HasKey("tutorial_end"));
    EXPECT_FALSE(store.HasFlushedKey("tutorial_end"));
    EXPECT_EQ(store.GetFlushedInt("tutorial_end", 0), 0);

    store.Flush();
    EXPECT_EQ(store.GetFlushedString("currencyData", ""), "changed");
    EXPECT_EQ(store.GetFlushedInt("tutorial_end", 0), 1);
    EXPECT_FALSE(store.HasPendingWrites());
}

TEST(MemoryPreferenceStore, DiscardUnflushedSimulatesACrash) {
    MemoryPreferenceStore store;
    store.SetInt("kept", 1);
    store.SetInt("deleted", 2);
    store.Flush();
    store.SetInt("kept", 10);
    store.SetInt("lost", 3);
    store.DeleteKey("deleted");

    store.DiscardUnflushed();
    EXPECT_EQ(store.GetInt("kept", 0), 1);
    EXPECT_FALSE(store.HasKey("lost"));
    EXPECT_EQ(store.GetInt("deleted", 0), 2);
    EXPECT_FALSE(store.HasPendingWrites());
}

TEST(MemoryPreferenceStore, InjectedFlushFailuresAreNotCounted) {
    MemoryPreferenceStore store;
    store.SetInt("a", 1);
    store.SetFailFlushes(true);
    EXPECT_THROW(store.Flush(), engine::StoreError);
    EXPECT_EQ(store.FlushCount(), 0u);
    EXPECT_FALSE(store.HasFlushedKey("a"));
    store.SetFailFlushes(false);
    store.Flush();
    EXPECT_EQ(store.FlushCount(), 1u);
    EXPECT_TRUE(store.HasFlushedKey("a"));
}

} // namespace

/*
 * Exercises a per-type slot that holds the current implementation of an interface, set either by a
 * plain Install or by a scoped Installation that ends with its object. Greeter has a default to
 * fall back on, while Clock has none and throws when nothing is installed. The slot is shared by
 * the tests in this process and stores a pointer to a local object, so each test has to leave it
 * empty before its locals go.
 */
#include "engine/core/Seam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

// Both names are declared ahead because Greeter's own base class takes them as template arguments,
// before either class is defined.
class Greeter;
class SilentGreeter;

class Greeter : public engine::Seam<Greeter, SilentGreeter> {
public:
    virtual ~Greeter() = default;
    virtual std::string Greet() = 0;
};

class SilentGreeter final : public Greeter {
public:
    std::string Greet() override { return {}; }
};

class NamedGreeter final : public Greeter {
public:
    explicit NamedGreeter(std::string name) : name_(std::move(name)) {}
    std::string Greet() override { return name_; }

private:
    std::string name_;
};

// A seam with no default: what it serves cannot be done without it.
struct Clock : engine::Seam<Clock> {
    int now = 0;
};

TEST(SeamTest, CurrentIsTheInstalledOneOrTheNullDefault) {
    EXPECT_FALSE(Greeter::IsInstalled());
    EXPECT_EQ(Greeter::Current().Greet(), "");
    EXPECT_EQ(&Greeter::Current(), &Greeter::Current()) << "one default for every caller";

    NamedGreeter ann("ann");
    Greeter::Install(&ann);
    EXPECT_TRUE(Greeter::IsInstalled());
    EXPECT_EQ(Greeter::Installed(), &ann);
    EXPECT_EQ(Greeter::Current().Greet(), "ann");

    // Brings the default back, and also keeps the slot from pointing at `ann` after this test
    // returns.
    Greeter::Install(nullptr);
    EXPECT_FALSE(Greeter::IsInstalled());
    EXPECT_EQ(Greeter::Installed(), nullptr);
    EXPECT_EQ(Greeter::Current().Greet(), "");
}

TEST(SeamTest, WithoutADefaultInstalledIsNoneAndCurrentThrows) {
    EXPECT_EQ(Clock::Installed(), nullptr);
    EXPECT_THROW(Clock::Current(), std::logic_error);
    Clock clock;
    clock.now = 7;
    {
        Clock::Installation installed(&clock);
        EXPECT_EQ(Clock::Installed(), &clock);
        EXPECT_EQ(Clock::Current().now, 7);
    }
    EXPECT_EQ(Clock::Installed(), nullptr);
    EXPECT_THROW(Clock::Current(), std::logic_error);
}

// Three installations begun one after the other and ended in every order: after each end the
// latest one still held is current, and once all have ended the default is back.
TEST(SeamTest, InstallationsEndingInAnyOrderNeverPutBackOneThatHasGone) {
    std::array<int, 3> order = {0, 1, 2};
    do {
        SCOPED_TRACE("ended in the order " + std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]));
        std::array<NamedGreeter, 3> greeters = {NamedGreeter("0"), NamedGreeter("1"), NamedGreeter("2")};
        // Optionals let an installation be ended on its own with reset(), in an order that nested
        // scopes could not give. They are declared after the greeters, so they are destroyed
        // before the objects they point to.
        std::array<std::optional<Greeter::Installation>, 3> held;
        for (std::size_t i = 0; i < held.size(); ++i) held[i].emplace(&greeters[i]);

        for (int ended : order) {
            held[static_cast<std::size_t>(ended)].reset();
            // In the order 1, 0, 2 this is "2", then "2" again, then empty. In the order 2, 0, 1
            // it is "1", "1", then empty, which matches what SilentGreeter returns.
            std::string latest;
            for (std::size_t i = 0; i < held.size(); ++i)
                if (held[i]) latest = std::to_string(i);
            EXPECT_EQ(Greeter::Current().Greet(), latest);
        }
        EXPECT_FALSE(Greeter::IsInstalled());
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(SeamTest, AnInstallationLeavesAPlainInstallMadeOverItAndCanHoldNone) {
    NamedGreeter ann("ann"), bob("bob");
    {
        Greeter::Installation installed(&ann);
        Greeter::Install(&bob); // a test's own, say
    }
    // When the installation ended it found `bob` in the slot instead of its own `ann`, so it left
    // the slot as it was.
    EXPECT_EQ(Greeter::Current().Greet(), "bob");

    {
        Greeter::Installation none(nullptr); // for a while nothing is installed
        EXPECT_FALSE(Greeter::IsInstalled());
    }
    EXPECT_EQ(Greeter::Current().Greet(), "bob");
    // `bob` is a local put in by a plain Install, which no scope undoes, so it must be taken out
    // by hand.
    Greeter::Install(nullptr);
}

} // namespace

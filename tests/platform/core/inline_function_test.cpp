/*
 * Checks a copyable function wrapper through what its copies do after the original is gone. Small
 * and large callables, replacement and the empty state are covered.
 */
#include "platform/core/inline_function.h"

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace {

struct Counter {
    int value = 0;
    void Add(int amount) { value += amount; }
};

/// Answers whether any copy of it is still alive; its destructor keeps it out of the function's own room.
struct Living {
    static inline int count = 0;
    Living() { ++count; }
    Living(const Living& /*other*/) { ++count; }
    ~Living() { --count; }
    bool operator()() const { return count > 0; }
};

}  // namespace

TEST(InlineFunctionTest, CopiesCallTheSameMemberOfTheSameObject) {
    // The callables hold a pointer to this counter, so the calls through the original and both
    // copies add up: 2 + 3 + 4 = 9.
    Counter counter;
    void (Counter::*add)(int) = &Counter::Add;
    InlineFunction<void(int)> copy;
    {
        const InlineFunction<void(int)> original = [add, self = &counter](int amount) { (self->*add)(amount); };
        copy = original;
        original(2);
    }
    copy(3);
    InlineFunction<void(int)> again(copy);
    again(4);
    EXPECT_EQ(counter.value, 9);
}

TEST(InlineFunctionTest, ALargeCallableOutlivesTheFunctionItCameFrom) {
    InlineFunction<std::string(const std::string&)> kept;
    {
        // The capture owns a string of 64 characters, so a copy that merely shared the original's
        // memory would read freed text once this block ends.
        const std::string prefix(64, 'x');
        const InlineFunction<std::string(const std::string&)> original = [prefix](const std::string& tail) {
            return prefix + tail;
        };
        kept = original;
        InlineFunction<std::string(const std::string&)> replaced = original;
        // A large callable gives way to a small one, which must not disturb the copy in `kept`.
        replaced = InlineFunction<std::string(const std::string&)>([](const std::string& tail) { return tail; });
        EXPECT_EQ(replaced("y"), "y");
    }
    EXPECT_EQ(kept("y"), std::string(64, 'x') + "y");
}

TEST(InlineFunctionTest, TakesAFunctionThatOnlyWhatItReplacesKeepsAlive) {
    using Read = InlineFunction<bool()>;
    auto inner = std::make_shared<Read>(Living{});
    const Read& innerFunction = *inner;
    Read outer = [inner] { return (*inner)(); };
    // From here the callable inside `outer` holds the last reference to `inner`, and so to the
    // function about to be assigned.
    inner.reset();
    // Letting go of the old callable first would free what is being copied, and the callable in it.
    outer = innerFunction;
    // True only while a copy of `Living` exists, so the assignment must have made its own copy
    // before dropping the old callable.
    EXPECT_TRUE(outer());
}

TEST(InlineFunctionTest, AnEmptyFunctionTestsFalseAndThrowsWhenCalled) {
    const InlineFunction<int()> empty;
    EXPECT_FALSE(empty);
    EXPECT_THROW(empty(), std::bad_function_call);
    EXPECT_TRUE(InlineFunction<int()>([] { return 1; }));
}

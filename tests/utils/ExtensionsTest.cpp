/*
 * Checks the small value helpers: lookups and parses with a default, numbers boxed in std::any,
 * and chains of callback steps. The lookups take pointers, so that null can stand for a missing
 * container, which is treated like a missing entry. The step chains record their calls in a list,
 * which shows both the order and where a chain stops.
 */
#include <gmock/gmock.h>

#include "utils/Extensions.h"
#include "utils/GameUtils.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

TEST(Extensions, LookupsAndParsesFallBackToTheirDefaults) {
    const std::vector<int> list{4, 5, 6};
    // The indices just outside a list of three: one before the start and one past the end.
    for (const int index : {-1, 3}) {
        EXPECT_EQ(StaticExtend::TryGetValue(&list, index, 9), 9) << index;
    }
    EXPECT_EQ(StaticExtend::TryGetValue(&list, 2, 9), 6);
    EXPECT_EQ(StaticExtend::TryGetValue<int>(nullptr, 0, 9), 9);
    const std::map<std::string, int, std::less<>> map{{"a", 1}};
    EXPECT_EQ(StaticExtend::TryGetValue(&map, std::string("a"), 0), 1);
    EXPECT_EQ(StaticExtend::TryGetValue(&map, std::string("b"), 7), 7);

    EXPECT_EQ(StaticExtend::TryParseInt("42", -1), 42);
    // A parse must take the whole text and fit the type: an inner space fails, and 99999999999 is
    // above the 32-bit limit of 2147483647. The same digits pass as a long below.
    for (const char* bad : {"", "4 2", "x", "99999999999"}) {
        EXPECT_EQ(StaticExtend::TryParseInt(bad, -1), -1) << bad;
    }
    EXPECT_EQ(StaticExtend::TryParseLong("99999999999", -1), 99999999999);
    EXPECT_TRUE(StaticExtend::IsOneOf(5, &list));
    EXPECT_FALSE(StaticExtend::IsOneOf(5, static_cast<const std::vector<int>*>(nullptr)));
    EXPECT_EQ(StaticExtend::SafeValue(0, 1, 0), 1);

    const std::string blank = " \t\n", word = " a ";
    EXPECT_FALSE(StringExtention::IsTrimNotNullAndEmpty(&blank));
    EXPECT_TRUE(StringExtention::IsTrimNotNullAndEmpty(&word));
    EXPECT_FALSE(StringExtention::IsTrimNotNullAndEmpty(nullptr));
    // Without trimming, a text of nothing but white space still counts as filled.
    EXPECT_TRUE(StringExtention::IsNotNullAndEmpty(&blank));
}

// Boxed numbers of every kind count as numbers and cast to 32 bits, cut toward zero; a text or nothing does not.
TEST(Extensions, BoxedNumbersCastAndCountAsNumbers) {
    struct Case {
        std::any value;
        bool numeric;
        int cast; // with the default 7
    };
    // The 64-bit value 0x100000002 is 2^32 + 2, so keeping the low 32 bits leaves 2. Fractions are
    // cut toward zero, so -2.9 gives -2, not -3. The default 7 equals no successful cast in the
    // table, so it marks a refusal.
    const Case cases[] = {
        {std::int32_t{-5}, true, -5},
        {std::int64_t{0x100000002}, true, 2},
        {2.9f, true, 2},
        {-2.9, true, -2},
        {std::uint8_t{200}, true, 200},
        {3.5L, true, 3},
        {std::int16_t{12}, true, 7}, // a number, but not one the cast takes
        {std::string("12"), false, 7},
        {std::any(), false, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameUtils::IsNumeric(c.value), c.numeric) << c.cast;
        EXPECT_EQ(StaticExtend::TryCastInt(c.value, 7), c.cast) << c.cast;
    }
    EXPECT_EQ(GameUtils::GetAbbreviationFormat(std::any(std::int64_t{1500})), "1.5K");
    EXPECT_EQ(GameUtils::GetAbbreviationFormat(std::any(std::string("1500"))), "");

    const std::map<int, std::string> names{{1, "one"}};
    EXPECT_EQ(StaticExtend::MapValue(1, &names, std::string("none")), "one");
    EXPECT_EQ(StaticExtend::MapValue(2, &names, std::string("none")), "none");
    EXPECT_EQ(StaticExtend::MapValue(1, static_cast<const std::map<int, std::string>*>(nullptr), std::string("-")),
              "-");
}

// A missing step is passed over; a step that never goes on ends the chain, and the completion never comes.
TEST(Extensions, StepChainsRunInOrderSkippingMissingSteps) {
    std::vector<std::string> calls;
    InvokeSeq::Steps steps;
    // A step receives the rest of the chain as a function and must call it for the chain to go on.
    steps.push_back([&calls](std::function<void()> next) {
        calls.push_back("first");
        next();
    });
    steps.push_back(nullptr);
    // A plain function has no continuation to call, so the chain moves on by itself once it
    // returns.
    InvokeSeq::AddSynchronized(steps, [&calls] { calls.push_back("third"); });
    InvokeSeq::IteratorInvoke(InvokeSeq::CreateInvokeSeq(steps), [&calls] { calls.push_back("done"); });
    EXPECT_THAT(calls, ElementsAre("first", "third", "done"));

    calls.clear();
    // Placed at index 1, right after the first step; it ignores its continuation, so neither the
    // third step nor the completion is reached.
    steps.insert(steps.begin() + 1, [&calls](std::function<void()>) { calls.push_back("stops"); });
    InvokeSeq::IteratorInvoke(InvokeSeq::CreateInvokeSeq(steps), [&calls] { calls.push_back("done"); });
    EXPECT_THAT(calls, ElementsAre("first", "stops"));

    calls.clear();
    // A null chain has nothing to wait for, so the completion runs at once.
    InvokeSeq::IteratorInvoke(nullptr, [&calls] { calls.push_back("done"); });
    EXPECT_THAT(calls, ElementsAre("done"));
}

} // namespace
} // namespace Velmora

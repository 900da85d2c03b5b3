/*
 * Reads and writes structs as JSON through their declared field lists. Diary extends Catch and
 * holds every kind of value tried here, and the tests send it through a round trip, sparse input,
 * cells given as text, and input that must be refused.
 */
#include "engine/core/Fields.h"

#include <gmock/gmock.h>

#include "engine/core/OrderedMap.h"

namespace Velmora {
namespace {

// Rare is 2 and Epic is 3 by counting on from Common. Best is a second name for 3, so reading
// "Best" gives Epic.
VELMORA_ENUM(Rarity, None = -1, Common = 1, Rare, Epic, Best = Epic);

struct Catch {
    int id = 0;
    float weight = 1;
    VELMORA_FIELDS(id, weight)
};

struct Diary : Catch {
    Rarity rarity = Rarity::None;
    std::vector<int> days{7};
    OrderedMap<Rarity, Catch> best;
    std::shared_ptr<Catch> last;
    Vec2 spot{0};
    bool open = false;
    std::int64_t ticks = 0;
    // Names the base so that its id and weight are written ahead of the fields declared here, as
    // the round trip's text requires.
    VELMORA_FIELDS_AFTER(Catch, rarity, days, best, last, spot, open, ticks)
};

TEST(Fields, RoundTripKeepsDeclaredOrderNullsAndEveryBit) {
    // The text must come back identical. A double would lose the final 1 of ticks, since at that
    // size doubles are 128 apart, and 0.1 must not come back as its longer float expansion. "Epic"
    // stays ahead of "Common" because the map keeps insertion order, not key order.
    const std::string text = R"({"id":4,"weight":0.1,"rarity":2,"days":[1,2],)"
                             R"("best":{"Epic":{"id":9,"weight":2.5},"Common":{"id":1,"weight":1.0}},)"
                             R"("last":null,"spot":{"x":1.0,"y":-2.0},"open":true,"ticks":638000000000000001})";
    EXPECT_EQ(ToJsonText(FromJsonText<Diary>(text)), text);
}

TEST(Fields, MissingNullAndUnknownMembersLeaveTheDefaults) {
    // A null member means "not given" here: days keeps its 7 and weight its 1. The unknown "later"
    // is skipped without an error.
    const auto diary = FromJsonText<Diary>(R"({"days":null,"weight":null,"later":{"a":1}})");
    EXPECT_THAT(diary.days, testing::ElementsAre(7));
    EXPECT_EQ(diary.weight, 1);
}

TEST(Fields, TableCellsAreReadFromText) {
    const auto diary =
        FromJsonText<Diary>(R"({"id":"12","weight":"","rarity":"Best","days":"[3, 4]","spot":"5,6","open":"1"})");
    EXPECT_EQ(diary.id, 12);
    EXPECT_EQ(diary.weight, 1);
    EXPECT_EQ(diary.rarity, Rarity::Epic);
    EXPECT_THAT(diary.days, testing::ElementsAre(3, 4));
    EXPECT_EQ(diary.spot, Vec2(5, 6));
    EXPECT_TRUE(diary.open);
}

TEST(Fields, WhatDoesNotFitIsAnError) {
    // Among these, 3000000000 exceeds a 32-bit int, 1.5 would lose its fraction, and "rare"
    // differs from the enum's name in case. The 100000 open brackets must end in an exception and
    // not exhaust the stack.
    for (const std::string& text : std::vector<std::string>{
             "", "null", "[1]", R"({"id":)", R"({"id":3000000000})", R"({"id":1.5})", R"({"id":1e300})",
             R"({"days":{"a":1}})", R"({"rarity":"rare"})", R"({"best":[1]})", std::string(100000, '[')}) {
        EXPECT_THROW(FromJsonText<Diary>(text), JsonError) << text.substr(0, 30);
    }
}

} // namespace
} // namespace Velmora

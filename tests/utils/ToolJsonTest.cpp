/*
 * Checks that objects held through base pointers survive a round trip through JSON with their real
 * type. A small class family covers the three cases: the base itself, a registered subclass and an
 * unregistered one. Pretty printing is checked apart from these.
 */
#include <gmock/gmock.h>

#include "utils/ToolJson.h"

namespace Velmora {
namespace {

struct Fish {
    static constexpr bool kJsonPolymorphic = true;
    virtual ~Fish() = default;
    int id = 0;
    VELMORA_FIELDS(id)
};

// Base fields are written first, so id comes before shine in the text.
struct GoldFish : Fish {
    int shine = 0;
    VELMORA_FIELDS_AFTER(Fish, shine)
};

// Left unregistered on purpose, to trigger the error on writing.
struct Stranger : Fish {};

VELMORA_JSON_SUBTYPE(Fish, GoldFish, "Velmora.GoldFish");

struct Tank {
    std::vector<std::shared_ptr<Fish>> fish;
    std::shared_ptr<Fish> favourite;
    VELMORA_FIELDS(fish, favourite)
};

TEST(ToolJson, OnlyRegisteredSubclassesCarryAndTakeATypeName) {
    Tank tank;
    tank.fish.push_back(std::make_shared<Fish>());
    auto gold = std::make_shared<GoldFish>();
    gold->id = 2;
    gold->shine = 3;
    tank.fish.push_back(gold);
    const std::string text = ToolJson::SerializeObject(tank);
    // The base class carries no type name; the registered subclass does, ahead of its fields.
    EXPECT_EQ(text, R"({"fish":[{"id":0},{"$type":"Velmora.GoldFish","id":2,"shine":3}],"favourite":null})");

    const Tank back = ToolJson::DeserializeObject<Tank>(text);
    ASSERT_EQ(back.fish.size(), 2u);
    EXPECT_EQ(typeid(*back.fish[0]), typeid(Fish));
    const auto* restored = dynamic_cast<const GoldFish*>(back.fish[1].get());
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->shine, 3);
    EXPECT_EQ(back.favourite, nullptr);

    // A type name from the text is accepted only if registered, so input cannot choose an
    // arbitrary class.
    EXPECT_THROW(ToolJson::DeserializeObject<Tank>(R"({"fish":[{"$type":"System.IO.FileInfo","id":1}]})"), JsonError);
    Tank strange;
    // Writing it as a plain Fish would lose its type silently, so it throws instead.
    strange.favourite = std::make_shared<Stranger>();
    EXPECT_THROW(ToolJson::SerializeObject(strange), JsonError);
}

TEST(ToolJson, PrettyPrintLeavesNothingAlone) {
    EXPECT_EQ(ToolJson::Convert2PrettyPrint("null"), "null");
    EXPECT_EQ(ToolJson::Convert2PrettyPrint(""), "");
    EXPECT_EQ(ToolJson::Convert2PrettyPrint(R"({"a":[1]})"), "{\n    \"a\": [\n        1\n    ]\n}");
}

} // namespace
} // namespace Velmora

#include "tools/views/debug/DebugOverlays.h"

#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "framework/BuildSettings.h"
#include "services/logic/PlatformUtil.h"
#include "support/engine/EngineTest.h"
#include "table/logic/PhysicsConfigMgr.h"

namespace Velmora {
namespace {

/// Two slider rows under a layer of the given class: the first two types it edits.
constexpr const char* kLayer = R"({"name": "Layer", "components": [{"class": "%s", "fields": {
    "configItemList": [{"slide": "Row0", "valueText": "Row0/Value"}, {"slide": "Row1", "valueText": "Row1/Value"}]}}],
  "children": [
    {"name": "Row0", "components": [{"class": "Slider", "fields": {"minValue": 0, "maxValue": 100, "value": 50}}],
     "children": [{"name": "Value", "components": [{"class": "Label", "fields": {"text": "template"}}]}]},
    {"name": "Row1", "components": [{"class": "Slider", "fields": {"minValue": 0, "maxValue": 100, "value": 50}}],
     "children": [{"name": "Value", "components": [{"class": "Label", "fields": {"text": "template"}}]}]}]})";

class DebugOverlaysTest : public EngineTest {
protected:
    ~DebugOverlaysTest() override { BuildSettings::SetInstance(std::nullopt); }

    static void Debug(bool on) {
        BuildSettings settings;
        settings.isDebug = on;
        BuildSettings::SetInstance(settings);
    }

    Node* Build(const char* layerClass) {
        std::string json = kLayer;
        json.replace(json.find("%s"), 2, layerClass);
        Node* layer = Templates::Build(json, nullptr, "test");
        RunFrames(1);
        return layer;
    }

    static Slider& Row(Node& layer, int i) { return *layer.Find<Slider>("Row" + std::to_string(i)); }
    static Label& Value(Node& layer, int i) { return *layer.Find<Label>("Row" + std::to_string(i) + "/Value"); }
};

// A debug build shows the record's values on the sliders and writes a moved slider back; with the default view on
// it edits a copy, so the record in use keeps its value.
TEST_F(DebugOverlaysTest, PhysicsSlidersEditTheRecordInADebugBuild) {
    Debug(true);
    PhysicsConfigMgr::LoadConfig();
    PhysicsConfigMgr::Config().bounciness = 0.4f;
    Node* layer = Build("PhysicsConfigLayer");
    ASSERT_NE(layer, nullptr);
    EXPECT_FLOAT_EQ(Row(*layer, 1).Value(), 0.4f);

    Row(*layer, 0).SetValue(9.5f);
    EXPECT_FLOAT_EQ(PhysicsConfigMgr::Config().gravityScale, 9.5f);
    EXPECT_EQ(Value(*layer, 0).text, "9.5");

    PhysicsConfigMgr::SetShowDefault(true);
    EXPECT_FLOAT_EQ(PhysicsConfigLayer::GetValueByType(PhysicsConfigType::GravityScale), 0);
    Row(*layer, 0).SetValue(3);
    EXPECT_FLOAT_EQ(PhysicsConfigMgr::ShowConfig().gravityScale, 3);
    PhysicsConfigMgr::SetShowDefault(false);
    EXPECT_FLOAT_EQ(PhysicsConfigMgr::Config().gravityScale, 9.5f);
}

// A release build binds nothing: the sliders keep their template values and moving them changes nothing.
TEST_F(DebugOverlaysTest, PhysicsSlidersAreInertInARelease) {
    Debug(false);
    PhysicsConfigMgr::LoadConfig();
    Node* layer = Build("PhysicsConfigLayer");
    ASSERT_NE(layer, nullptr);
    EXPECT_FLOAT_EQ(Row(*layer, 0).Value(), 50);
    Row(*layer, 0).SetValue(20);
    EXPECT_EQ(Value(*layer, 0).text, "template");
    EXPECT_FLOAT_EQ(PhysicsConfigMgr::Config().gravityScale, 0);
}

// The ball layer's rows start at type 12; only the vibration length (type 14) is kept, as a whole number.
TEST_F(DebugOverlaysTest, BallSliderStoresTheVibrationLengthWhole) {
    Debug(false);
    const std::int64_t before = PlatformUtil::ShockTime();
    BallConfigLayer::OnSlideValueChanged(PhysicsConfigType::BallShockTime, 12.7f, nullptr);
    EXPECT_EQ(PlatformUtil::ShockTime(), 12);
    EXPECT_FLOAT_EQ(BallConfigLayer::GetValueByType(PhysicsConfigType::BallShockTime), 12);
    EXPECT_FLOAT_EQ(BallConfigLayer::GetValueByType(PhysicsConfigType::AcceleationYOffset), 0);
    PlatformUtil::ShockTime() = before;
}

// The shipped test strip reaches every diagnostic by its button; the state button counts round four states, the
// word tests make one and ten tables of a pressed word that ends the alphabet strip, and the pack test takes turns.
TEST_F(DebugOverlaysTest, TheTestStripReachesEachDiagnosticByItsButton) {
    ASSERT_TRUE(Assets::Mount(Assets::DefaultPack()));
    Node* strip = Assets::Instantiate("tools/previews/DebuggerInfoTip", nullptr);
    ASSERT_NE(strip, nullptr);
    RunFrames(1);
    auto* tip = strip->GetComponent<DebuggerInfoTip>();
    ASSERT_NE(tip, nullptr);
    const auto press = [strip](const std::string& name) {
        Button* button = strip->Find<Button>("Panel/Content/" + name);
        ASSERT_NE(button, nullptr) << name;
        button->Click();
    };
    for (int i = 1; i <= 5; ++i) {
        press("NextState");
        EXPECT_EQ(tip->StateValue(), i % 4);
    }
    EXPECT_EQ(tip->textState->text, "1");
    for (const auto& [name, count] : {std::pair("TestAnswerArea", 1u), std::pair("TestExtraWord", 10u)}) {
        press(name);
        ASSERT_EQ(tip->LastWordTables().size(), count) << name;
        for (const auto& table : tip->LastWordTables()) {
            const std::string& word = table.at("pressed_word");
            EXPECT_TRUE(std::string_view("ABCDEFGHIJK").ends_with(word)) << word;
        }
    }
    press("TestPromotionTimeLimitPackUI");
    EXPECT_EQ(tip->StateValue(), 0) << "from state 1 the pack test turns to 0";
    press("TestPromotionTimeLimitPackUI");
    EXPECT_EQ(tip->StateValue(), 1);
    for (const char* name : {"TestWWWRequest", "TestHardLevelInfo", "TestCreateBall", "TestRemoveAdsUI"}) {
        press(name);
    }
    RunFrames(3);
}

} // namespace
} // namespace Velmora

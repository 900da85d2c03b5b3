#include "tools/views/debug/DebugOverlays.h"

#include <gmock/gmock.h>

#include "engine/assets/Template.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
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

} // namespace
} // namespace Velmora

/*
 * Works the UI controls as a player would, with presses, moves and taps on the fixture's canvas,
 * and checks both the callbacks and the visible state such as scale, fill anchors and checkmarks.
 * Most tests place a control with Area(), hook lambdas that write into local variables, send
 * pointer input and compare what was collected. The last test instead builds controls from type
 * names and JSON fields.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "UiFixture.h"
#include "engine/core/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LongPress.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

class WidgetTest : public UiTest {};

// Has an action that takes a number, so that a button's action text can be seen to reach a
// component and carry its argument.
class Chest : public Component {
public:
    void Open(int box) { opened.push_back(box); }
    std::vector<int> opened;
    VELMORA_ACTIONS(Open)
};
VELMORA_COMPONENT(Chest);

// Each switch alone must stop both the click and the press look, and turning it back on must
// restore both. The count is reset per case, so one case cannot hide a failure in the next.
TEST_F(WidgetTest, AButtonsThreeSwitchesAreApart) {
    Node* node = Area("Open", canvas, {0, 0});
    Button* button = node->AddComponent<Button>();
    int clicks = 0;
    button->AddListener([&clicks] { ++clicks; });

    struct Case {
        const char* what;
        std::function<void(bool)> set;
        bool pressLook;
    };
    const Case cases[] = {
        {"interactable", [&](bool on) { button->interactable = on; }, false},
        {"component enabled", [&](bool on) { button->SetEnabled(on); }, false},
        {"raycast target", [&](bool on) { node->GetComponent<Box>()->raycastTarget = on; }, false},
        {"group interactable", [&](bool on) { canvas->GetOrAddComponent<CanvasGroup>()->interactable = on; }, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        clicks = 0;
        each.set(false);
        // The switches are flipped between frames, so the draw order is dropped by hand for the
        // next press to be resolved against the new state.
        DrawOrder::Invalidate();
        Press({0, 0});
        // A button that is switched off must not shrink under the finger either.
        EXPECT_EQ(node->Scale().x, 1);
        Release({0, 0});
        EXPECT_EQ(clicks, 0);
        each.set(true);
        DrawOrder::Invalidate();
        Press({0, 0});
        EXPECT_FLOAT_EQ(node->Scale().x, button->pressScale);
        Release({0, 0});
        EXPECT_EQ(node->Scale().x, 1);
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(WidgetTest, ListenersAreAddedOrReplacedAndAFaultyOneIsSurvived) {
    Node* node = Area("Box", canvas, {0, 0});
    Chest* chest = canvas->AddComponent<Chest>();
    Button* button = node->AddComponent<Button>();
    // The chest sits on the canvas, the button on a child node, so the action has to be found on
    // an ancestor.
    button->action = "Open(3)";
    std::vector<std::string> calls;
    // Throws first on purpose: the second listener, the action and the shared click event must all
    // still run, and the message must end up in the log.
    button->AddListener([] { throw std::runtime_error("shop is closed"); });
    button->AddListener([&calls] { calls.push_back("second"); });
    int sounds = 0;
    Button::AnyClicked().Add([&sounds](Button&) { ++sounds; });

    Tap({0, 0});
    EXPECT_THAT(calls, ElementsAre("second"));
    EXPECT_THAT(chest->opened, ElementsAre(3));
    EXPECT_TRUE(log.Contains("shop is closed"));

    // Replaces both listeners and the action text as well: the chest still holds a single 3 after
    // the second tap.
    button->SetListener([&calls] { calls.push_back("only"); });
    Tap({0, 0});
    EXPECT_THAT(calls, ElementsAre("second", "only"));
    EXPECT_THAT(chest->opened, ElementsAre(3));
    // The shared event fires once per tap, whether the listeners were added or replaced.
    EXPECT_EQ(sounds, 2);
}

TEST_F(WidgetTest, AButtonMayDestroyItselfInItsClick) {
    for (const bool immediately : {false, true}) {
        Node* node = Area("Close", canvas, {0, 0});
        Button* button = node->AddComponent<Button>();
        // A second component on the node hears the same pointer events while the node is going
        // away.
        node->AddComponent<LongPress>();
        int after = 0;
        button->AddListener({button, [node, immediately] {
                                 if (immediately) {
                                     node->DestroyImmediately();
                                 } else {
                                     node->Destroy();
                                 }
                             }});
        // Shows the difference between the two ways. After an immediate destruction the remaining
        // listener is skipped, so the count is 0; after a deferred one the button still exists
        // during the click, so it is 1.
        button->AddListener({button, [&after] { ++after; }});
        Tap({0, 0});
        // Either way the node must be gone from hit testing once the tap is over. The second tap
        // below then lands on empty canvas and must pass without trouble.
        EXPECT_EQ(EventSystem::HitTest(Screen::LayoutToPixel({0, 0})), nullptr);
        EXPECT_EQ(after, immediately ? 0 : 1);
        Tap({0, 0});
    }
}

TEST_F(WidgetTest, TogglesInAGroupKeepOneOn) {
    Node* row = Node::Create("Row", canvas);
    ToggleGroup* group = row->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int index = 0; index < 3; ++index) {
        // Areas are 100 wide and 150 apart, so a tap at x = 150 can hit only the second.
        Node* node = Area("T" + std::to_string(index), row, {index * 150.0f, 0});
        Node* mark = Node::Create("Check", node);
        Toggle* toggle = node->AddComponent<Toggle>();
        toggle->checkmark = mark;
        toggle->isOn = index == 0;
        toggle->SetGroup(group);
        // Hooked up after the starting state and the group are set, so the list holds only changes
        // made later.
        toggle->onValueChanged.Add(
            [&changes, index](bool on) { changes.push_back(std::to_string(index) + (on ? "+" : "-")); });
        toggles.push_back(toggle);
    }
    Tap({150, 0});
    // The old toggle reports off before the new one reports on.
    EXPECT_THAT(changes, ElementsAre("0-", "1+"));
    EXPECT_EQ(group->ActiveToggle(), toggles[1]);
    EXPECT_FALSE(toggles[0]->checkmark->IsActiveSelf());
    // The one that is on stays on when tapped.
    Tap({150, 0});
    EXPECT_TRUE(toggles[1]->IsOn());

    changes.clear();
    // Silent for the whole group: toggle 1 is switched off by the group rule and does not report
    // it either.
    toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_THAT(changes, ElementsAre());
    EXPECT_FALSE(toggles[1]->IsOn());
    toggles[0]->SetIsOn(true);
    // Toggle 2 reports going off although it was switched on silently, and toggle 1, already off,
    // says nothing.
    EXPECT_THAT(changes, ElementsAre("2-", "0+"));

    std::vector<bool> heard;
    // Unlike a plain listener, a subscriber is called at once with the current value.
    toggles[0]->Subscribe([&heard](bool on) { heard.push_back(on); });
    EXPECT_THAT(heard, ElementsAre(true));
}

TEST_F(WidgetTest, ASliderFollowsThePointerAndMovesItsFill) {
    Node* node = Area("Volume", canvas, {0, 0}, {400, 40});
    Node* fill = Node::Create("Fill", node);
    Slider* slider = node->AddComponent<Slider>();
    slider->fill = fill;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    std::vector<float> values;
    slider->onValueChanged.Add([&values](float value) { values.push_back(value); });

    // The bar spans x from -200 to 200, so -100 is a quarter of the way: 2.5 of 10, rounded to 3.
    // The fill follows the rounded value, 0.3, not the pointer's 0.25.
    Press({-100, 0});
    EXPECT_EQ(slider->Value(), 3);
    EXPECT_NEAR(fill->AnchorMax().x, 0.3f, 1e-5f);
    MoveTo({100, 0});
    // Far beyond the end, so the value is held at 10. The release at the same place changes
    // nothing and adds no entry.
    MoveTo({900, 0});
    Release({900, 0});
    EXPECT_THAT(values, ElementsAre(3, 8, 10));

    slider->direction = SliderDirection::RightToLeft;
    // The second argument keeps listeners quiet. Running from right to left, the fill is anchored
    // at the right and starts at 1 - 2/10 = 0.8.
    slider->SetValue(2, false);
    EXPECT_NEAR(fill->AnchorMin().x, 0.8f, 1e-5f);
    EXPECT_THAT(values, ElementsAre(3, 8, 10));
}

TEST_F(WidgetTest, ALongPressRepeatsUntilTheRelease) {
    Node* node = Area("Plus", canvas, {0, 0});
    int clicks = 0;
    node->AddComponent<Button>()->AddListener([&clicks] { ++clicks; });
    LongPress* hold = node->AddComponent<LongPress>();
    int repeats = 0;
    hold->onRepeat.Add([&repeats] { ++repeats; });

    Press({0, 0});
    RunSeconds(1.0f);
    Release({0, 0});
    // Another second after the release must add no repeat.
    RunSeconds(1.0f);
    EXPECT_EQ(repeats, 3);
    // The answer outlives the release, so it can still be asked afterwards.
    EXPECT_TRUE(hold->HasRepeated());
    Tap({0, 0});
    EXPECT_EQ(repeats, 3);
    // The release of the long press counts as a click too, and the short tap is the second one.
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTest, TemplatesBuildEveryControlByNameAndSetItsFields) {
    struct Case {
        const char* type;
        const char* fields;
    };
    // Between them the fields cover flags, numbers, enum values by name, a nested object and an
    // array for a vector.
    const Case cases[] = {
        {"Button", R"({"interactable": false, "action": "ClickClose", "pressScale": 1})"},
        {"Toggle", R"({"isOn": true})"},
        {"ToggleGroup", R"({"allowSwitchOff": true})"},
        {"Slider", R"({"maxValue": 5, "direction": "TopToBottom", "value": 2})"},
        {"LongPress", R"({"delay": 0.5})"},
        {"ScrollView", R"({"horizontal": true, "movement": "Clamped"})"},
        {"RecyclingList", R"({"spacing": 8})"},
        {"HorizontalLayout", R"({"spacing": 5, "childAlignment": "MiddleCenter", "padding": {"left": 3}})"},
        {"VerticalLayout", R"({"childControlWidth": true})"},
        {"GridLayout", R"({"cellSize": [80, 90], "constraint": "FixedRowCount"})"},
        {"ContentSizeFitter", R"({"verticalFit": "PreferredSize"})"},
        {"LayoutElement", R"({"minWidth": 40})"},
        {"SafeArea", "{}"},
        {"InputField", R"({"characterLimit": 12, "content": "Alphanumeric"})"},
        {"EventTrigger", R"({"clickAction": "ClickFish"})"},
        {"HitArea", R"({"raycastTarget": true})"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.type);
        const ComponentType* type = ComponentType::Find(each.type);
        // Stops the test here, as the next statement goes through the pointer.
        ASSERT_NE(type, nullptr);
        Component* component = Node::Create(each.type, canvas)->AddComponent(type->create());
        // The parsed document is a temporary that lives until the end of this statement, so the
        // reader must be used up within it.
        component->Fields().Read(JsonDocument::Parse(each.fields).Reader());
    }
    const auto* row = canvas->Find<HorizontalLayout>("HorizontalLayout");
    EXPECT_EQ(row->childAlignment, Alignment::MiddleCenter);
    EXPECT_EQ(row->padding.left, 3);
    EXPECT_EQ(canvas->Find<Slider>("Slider")->Value(), 2);
    RunFrames();
    // Frames have run with all these controls alive together, so errors from reading or from
    // updating would show here.
    EXPECT_THAT(log.errors, ElementsAre());
}

} // namespace
} // namespace Velmora

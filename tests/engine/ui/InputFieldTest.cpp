/*
 * Simulated taps, typing and key presses drive one input field, and the tests then read its text,
 * caret, caption and placeholder. The submit and end-of-edit callbacks write to one shared list,
 * so their order is checked as well as their text. The tests step a frame after typing and before
 * reading the result.
 */
#include <gmock/gmock.h>

#include "UiFixture.h"
#include "engine/ui/InputField.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

/// Stands in for a label: anything with a text field can show what is typed.
class Caption : public Component {
public:
    std::string text;
    VELMORA_FIELDS(text)
};
VELMORA_COMPONENT(Caption);

class InputFieldTest : public UiTest {
protected:
    InputFieldTest() {
        Node* node = Area("Name", canvas, {0, 200}, {400, 80});
        field = node->AddComponent<InputField>();
        caption = Node::Create("Text", node)->AddComponent<Caption>();
        field->display = caption;
        field->placeholder = Node::Create("Hint", node);
        Area("Elsewhere", canvas, {0, -300});
        field->onSubmit.Add([this](const std::string& text) { events.push_back("submit " + text); });
        field->onEndEdit.Add([this](const std::string& text) { events.push_back("end " + text); });
    }

    InputField* field = nullptr;
    Caption* caption = nullptr;
    std::vector<std::string> events;
};

TEST_F(InputFieldTest, TypingCountsCodePointsAndFollowsTheFilter) {
    field->characterLimit = 5;
    field->characterFilter = [](char32_t point) { return point != U'x'; };
    // Nothing has the focus yet, so these letters are dropped and do not turn up after the tap
    // below.
    Type("lost");
    RunFrames();
    EXPECT_EQ(field->Text(), "");

    Tap({0, 200});
    EXPECT_TRUE(field->IsFocused());
    EXPECT_FALSE(field->placeholder->IsActiveSelf());
    // The x is filtered out before it counts towards the limit: Z, o, ë, the space and 魚 make 5,
    // and the rest is dropped.
    Type("Zoë x魚🐠 and more");
    RunFrames();
    EXPECT_EQ(field->Text(), "Zoë 魚");
    EXPECT_EQ(caption->text, "Zoë 魚");
    EXPECT_EQ(field->CaretIndex(), 5);

    // The caret moves from 5 to 4, in front of 魚, so the backspaces take the space and the ë, and
    // the é then goes in at 2.
    PressKey(Key::Left);
    PressKey(Key::Backspace);
    PressKey(Key::Backspace);
    RunFrames();
    EXPECT_EQ(field->Text(), "Zo魚");
    Type("é");
    RunFrames();
    EXPECT_EQ(field->Text(), "Zoé魚");

    PressKey(Key::Enter);
    RunFrames();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_THAT(events, ElementsAre("submit Zoé魚", "end Zoé魚"));
}

TEST_F(InputFieldTest, ATapElsewhereEndsTheEditAndContentTypesFilter) {
    field->content = InputContent::IntegerNumber;
    field->Focus();
    Type("-12a3-");
    RunFrames();
    // The letter is refused, and so is a minus that is not at the front.
    EXPECT_EQ(field->Text(), "-123");
    Tap({0, -300});
    EXPECT_FALSE(field->IsFocused());
    // A tap elsewhere ends the edit without a submit.
    EXPECT_THAT(events, ElementsAre("end -123"));

    field->SetText("");
    EXPECT_TRUE(field->placeholder->IsActiveSelf());
    EXPECT_EQ(caption->text, "");
}

} // namespace
} // namespace Velmora

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "engine/ui/EventSystem.h"

namespace Velmora {

/// What shows a text field's text. A label that implements it is told each change; any other component with a
/// `text` field of type std::string has that field set instead.
class TextDisplay {
public:
    virtual ~TextDisplay() = default;
    virtual void ShowText(std::string_view text) = 0;
};

VELMORA_ENUM(InputContent, Standard, IntegerNumber, DecimalNumber, Alphanumeric);

/// A line of text the player types into. A tap gives it the keyboard (it becomes the selected object), a tap
/// elsewhere or Enter takes it away. Text is UTF-8, and the limit, the caret and the filter count code points.
class InputField : public Component, public PointerClickHandler, public SelectHandler {
public:
    bool interactable = true;
    /// Code points; 0 for no limit.
    int characterLimit = 0;
    InputContent content = InputContent::Standard;
    /// Where the text is shown.
    Handle<Component> display;
    /// Shown while the text is empty.
    Handle<Node> placeholder;
    /// Blinks while the field has the keyboard.
    Handle<Node> caret;

    /// Decides on each typed code point, after the content type.
    Callback<bool(char32_t)> characterFilter;

    Signal<const std::string&> onValueChanged;
    /// When the field loses the keyboard.
    Signal<const std::string&> onEndEdit;
    /// When Enter is pressed; the field then loses the keyboard.
    Signal<const std::string&> onSubmit;

    const std::string& Text() const { return text; }
    /// Cut to the limit and filtered as typing would be.
    void SetText(std::string_view newText, bool notify = true);
    /// In code points from the start.
    int CaretIndex() const { return caretIndex; }
    void SetCaretIndex(int index);
    int Length() const;

    bool IsFocused() const { return focused; }
    void Focus();
    void Unfocus();

    void OnPointerClick(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;

    VELMORA_FIELDS(interactable, characterLimit, content, display, placeholder, caret, text)

protected:
    void OnEnable() override { Show(); }
    void OnDisable() override;
    void OnUpdate() override;

private:
    /// The character filter judges typed characters only; a text set by the game keeps them.
    bool Accepts(char32_t codePoint, int at, bool typed) const;
    /// Inserts what it accepts at the caret; true when anything changed.
    bool Insert(std::string_view added, bool typed);
    void Show();
    void Changed(bool notify);

    std::string text;
    /// What the display was last given, so that it is told only of changes.
    std::optional<std::string> shown;
    int caretIndex = 0;
    bool focused = false;
    float blink = 0;
};

} // namespace Velmora

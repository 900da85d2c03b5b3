/*
 * Holds a line of UTF-8 text and edits it by decoding to code points, changing those and encoding
 * back. Focus and Unfocus only change the EventSystem's selection; OnSelect and OnDeselect set
 * `focused`. While focused, OnUpdate applies typed text and keys. Both it and SetText add text
 * through Insert and finish in Changed or Show, which bring the display, placeholder and caret up
 * to date. The caret counts code points, not bytes, so it must never index `text` directly.
 */
#include "engine/ui/InputField.h"

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/host/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Interactable.h"

namespace Velmora {
namespace {

/// The code points of UTF-8 text; malformed bytes are dropped.
std::vector<char32_t> Decode(std::string_view text) {
    std::vector<char32_t> points;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The high bits of the first byte give the sequence's length; 0 marks a byte that cannot
        // start one.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || at + length > text.size()) {
            ++at;
            continue;
        }
        // The mask keeps the lead byte's payload bits. For E3 81 82 the lead gives 3, and the two
        // following bytes extend it to 0xC1 and then 0x3042.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int next = 1; next < length; ++next) {
            const auto byte = static_cast<unsigned char>(text[at + next]);
            valid = valid && (byte >> 6) == 0x2;
            point = (point << 6) | (byte & 0x3F);
        }
        // After a broken sequence only one byte is skipped, so a valid character that begins
        // inside it is still found.
        at += valid ? length : 1;
        if (valid) {
            points.push_back(point);
        }
    }
    return points;
}

// The reverse of Decode, choosing the length by value: 0xE9 takes two bytes, C3 A9.
std::string Encode(const std::vector<char32_t>& points) {
    std::string text;
    for (const char32_t point : points) {
        if (point < 0x80) {
            text += static_cast<char>(point);
        } else if (point < 0x800) {
            text += static_cast<char>(0xC0 | (point >> 6));
            text += static_cast<char>(0x80 | (point & 0x3F));
        } else if (point < 0x10000) {
            text += static_cast<char>(0xE0 | (point >> 12));
            text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (point & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (point >> 18));
            text += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (point & 0x3F));
        }
    }
    return text;
}

bool IsDigit(char32_t point) {
    return point >= '0' && point <= '9';
}

// Callers pass the field's own `text` by reference, so if one listener calls SetText, the ones
// after it receive the new text.
void Notify(const Signal<const std::string&>& signal, const std::string& text) {
    for (const auto& listener : signal.Listeners()) {
        RunGuarded([&] { listener(text); });
    }
}

} // namespace

void InputField::SetText(std::string_view newText, bool notify) {
    // The text is emptied first because Insert works at the caret, and the limit and the decimal
    // point check must see only the new text. The old value stays for the comparison, so setting
    // an equal text notifies nobody.
    const std::string before = std::exchange(text, {});
    caretIndex = 0;
    Insert(newText, false);
    if (text != before) {
        Changed(notify);
    } else {
        Show();
    }
}

void InputField::SetCaretIndex(int index) {
    caretIndex = std::clamp(index, 0, Length());
    // Restarts the blink, so the caret is visible right after it moves.
    blink = 0;
}

int InputField::Length() const {
    return static_cast<int>(Decode(text).size());
}

void InputField::Focus() {
    if (interactable && GroupsAllowInteraction(GetNode())) {
        EventSystem::SetSelected(&GetNode());
    }
}

void InputField::Unfocus() {
    if (EventSystem::Selected() == &GetNode()) {
        EventSystem::SetSelected(nullptr);
    }
}

void InputField::OnPointerClick(const PointerEvent&) {
    Focus();
}

void InputField::OnSelect() {
    focused = true;
    caretIndex = Length();
    blink = 0;
    Show();
}

void InputField::OnDeselect() {
    // Ends the edit only if the field had the keyboard, and clears `focused` before the listeners
    // run, so they see the field as unfocused.
    if (!std::exchange(focused, false)) {
        return;
    }
    Show();
    Notify(onEndEdit, text);
}

void InputField::OnDisable() {
    Unfocus();
}

void InputField::OnUpdate() {
    if (!focused) {
        return;
    }
    // Typed text goes in before the keys are handled, so a Backspace in the same frame removes the
    // last character just typed.
    bool changed = Insert(Input::TypedText(), true);
    for (const Key key : Input::KeysWentDown()) {
        if (key == Key::Backspace && caretIndex > 0) {
            std::vector<char32_t> points = Decode(text);
            points.erase(points.begin() + caretIndex - 1);
            text = Encode(points);
            --caretIndex;
            changed = true;
        } else if (key == Key::Left || key == Key::Right) {
            SetCaretIndex(caretIndex + (key == Key::Left ? -1 : 1));
        }
    }
    blink += Time::UnscaledDelta();
    // Listeners may destroy this field or take its focus away, so the handle is checked before
    // members are touched again.
    const Handle<InputField> self(this);
    if (changed) {
        Changed(true);
    } else {
        Show();
    }
    // Comes after the edits, so onSubmit gets the text with this frame's typing in it.
    if (self && focused && Input::KeyWentDown(Key::Enter)) {
        Notify(onSubmit, text);
        if (self) {
            Unfocus();
        }
    }
}

bool InputField::Accepts(char32_t point, int at, bool typed) const {
    // Control characters are refused for every content type, so line breaks in an added text are
    // dropped.
    if (point < 0x20 || point == 0x7F) {
        return false;
    }
    switch (content) {
    case InputContent::Standard: break;
    case InputContent::IntegerNumber:
        // A minus sign is taken only at the very start: with "12" it is accepted at caret 0 and
        // refused at caret 1.
        if (!IsDigit(point) && !(point == '-' && at == 0)) {
            return false;
        }
        break;
    case InputContent::DecimalNumber:
        if (!IsDigit(point) && !(point == '-' && at == 0) && !(point == '.' && text.find('.') == std::string::npos)) {
            return false;
        }
        break;
    case InputContent::Alphanumeric:
        if (!IsDigit(point) && !(point >= 'a' && point <= 'z') && !(point >= 'A' && point <= 'Z')) {
            return false;
        }
        break;
    }
    return !typed || !characterFilter || characterFilter(point);
}

bool InputField::Insert(std::string_view added, bool typed) {
    if (added.empty()) {
        return false;
    }
    std::vector<char32_t> points = Decode(text);
    bool changed = false;
    for (const char32_t point : Decode(added)) {
        if (characterLimit > 0 && static_cast<int>(points.size()) >= characterLimit) {
            break;
        }
        // A refused code point is skipped without ending the insertion: "1a2" put into an empty
        // IntegerNumber field gives "12".
        if (Accepts(point, caretIndex, typed)) {
            points.insert(points.begin() + caretIndex, point);
            ++caretIndex;
            changed = true;
            // The decimal check looks at the text so far.
            text = Encode(points);
        }
    }
    return changed;
}

void InputField::Show() {
    if (placeholder) {
        placeholder->SetActive(text.empty() && !focused);
    }
    if (caret) {
        // Visible for the first half of each second: a blink of 1.2 shows the caret, 1.7 hides it.
        caret->SetActive(focused && std::fmod(blink, 1.0f) < 0.5f);
    }
    Component* target = display.Get();
    // `shown` starts without a value, so even an empty text is passed on the first time. It is set
    // only when there is a display, so one assigned later to a field without any still gets the
    // text.
    if (target && shown != text) {
        shown = text;
        if (auto* shower = dynamic_cast<TextDisplay*>(target)) {
            shower->ShowText(text);
        } else {
            const FieldList fields = target->Fields();
            if (const Field* field = fields.Find("text"); field && field->As<std::string>()) {
                *field->As<std::string>() = text;
            }
        }
    }
}

void InputField::Changed(bool notify) {
    // The display is updated before listeners run, as they may destroy the field.
    Show();
    if (notify) {
        Notify(onValueChanged, text);
    }
}

VELMORA_COMPONENT(InputField);

} // namespace Velmora

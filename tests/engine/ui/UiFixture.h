/*
 * Gives UI tests a canvas, hit areas, an event recorder and a simulated player. The pointer
 * helpers turn a layout position into pixels, feed it to Input and run frames so that it is
 * handled before they return. PressKey and Type only feed their event, so a test has to run frames
 * itself before it looks at the result.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/host/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "support/engine/EngineTest.h"

namespace Velmora {

/// A graphic that draws nothing and is hit anywhere in its rectangle.
class Box : public Graphic {
public:
    void Draw(DrawContext&) override {}
};

/// Writes every pointer event it hears, as "node:event", into a shared list.
class Recorder : public Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler {
public:
    // The list is borrowed and must outlive the component; with no list, nothing is written.
    explicit Recorder(std::vector<std::string>* heard = nullptr) : heard(heard) {}

    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnDrag(const PointerEvent& event) override {
        Note("drag");
        // Runs after the note and also without a list, so a test can act in the middle of a drag.
        onDrag(event);
    }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }

    // While off, enter and exit are left out of the list, so tests can compare it exactly without
    // counting hover changes.
    bool hearsHover = false;
    Action<const PointerEvent&> onDrag;

private:
    void Note(const char* what) {
        // Compares the text through string_view; comparing the bare pointers would not compare the
        // words.
        if (heard && (hearsHover || (std::string_view(what) != "enter" && std::string_view(what) != "exit"))) {
            heard->push_back(GetNode().Name() + ":" + what);
        }
    }

    std::vector<std::string>* heard;
};

/// A screen of design size with one canvas, and the player's pointer in layout units.
class UiTest : public EngineTest {
protected:
    UiTest() {
        Screen::SetWindow({static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight)});
        canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }

    /// A hit area of that size centred at the point, in the parent's frame.
    static Node* Area(const std::string& name, Node* parent, Vec2 center, Vec2 size = {100, 100}) {
        Node* node = Node::Create(name, parent);
        node->SetAnchoredPosition(center);
        node->SetSizeDelta(size);
        node->AddComponent<Box>();
        return node;
    }

    // Only hands the event over; nothing reacts until frames run.
    static void Feed(InputEvent::Kind kind, Vec2 layout) {
        InputEvent event;
        event.kind = kind;
        event.position = Screen::LayoutToPixel(layout);
        Input::Feed(event);
    }

    // Frames run after each step, so a press and its release are not handled together.
    void Press(Vec2 at) {
        Feed(InputEvent::Kind::PointerDown, at);
        RunFrames();
    }
    void MoveTo(Vec2 at) {
        Feed(InputEvent::Kind::PointerMove, at);
        RunFrames();
    }
    void Release(Vec2 at) {
        Feed(InputEvent::Kind::PointerUp, at);
        RunFrames();
    }
    void Tap(Vec2 at) {
        Press(at);
        Release(at);
    }
    /// In even steps, a frame each.
    void Drag(Vec2 from, Vec2 to, int steps = 5) {
        Press(from);
        for (int step = 1; step <= steps; ++step) {
            // The cast keeps the division from being whole-number. Five steps from 0 to 100 stop
            // at 20, 40, 60, 80 and 100, so the last move already lies where the release follows.
            // With zero steps there is just a press and a release.
            MoveTo(Lerp(from, to, static_cast<float>(step) / steps));
        }
        Release(to);
    }
    // Sends the key going down and no matching release.
    static void PressKey(Key key) {
        InputEvent event;
        event.kind = InputEvent::Kind::KeyDown;
        event.key = key;
        Input::Feed(event);
    }
    // The whole string travels as one text event, not one per character.
    static void Type(const std::string& text) {
        InputEvent event;
        event.kind = InputEvent::Kind::Text;
        event.text = text;
        Input::Feed(event);
    }

    Node* canvas = nullptr;
    std::vector<std::string> heard;
};

} // namespace Velmora

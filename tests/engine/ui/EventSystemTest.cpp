/*
 * Sends presses, moves, keys and typed text through the event system and checks which handlers
 * hear them. The recording components append "node:event" to one list shared by the whole test, so
 * a single comparison settles the order across nodes, who took each event, and that nobody else
 * heard one. A press goes to the topmost graphic that takes input at that point, and from there up
 * the tree to the nearest node that handles the event. Frames matter too: fed input takes effect
 * only when a frame runs.
 */
#include <gmock/gmock.h>

#include "engine/ui/Mask.h"

#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

class EventSystemTest : public UiTest {};

TEST_F(EventSystemTest, ATapClicksAndADragDoesNot) {
    Node* card = Area("card", canvas, {0, 0});
    card->AddComponent<Recorder>(&heard);

    Tap({10, 10});
    EXPECT_THAT(heard, ElementsAre("card:down", "card:up", "card:click"));

    heard.clear();
    Drag({0, 0}, {0, 40}, 2);
    // Two moves give two drags, with begin ahead of the first and end ahead of the up. A drag
    // leaves out the click even though the pointer is released on the card.
    EXPECT_THAT(heard, ElementsAre("card:down", "card:begin", "card:drag", "card:drag", "card:end", "card:up"));

    // A wobble under the threshold is still a tap.
    heard.clear();
    Drag({0, 0}, {0, EventSystem::kDragThreshold / 2}, 1);
    EXPECT_THAT(heard, ElementsAre("card:down", "card:up", "card:click"));
}

// Handles the down and the click but neither the up nor a drag, so tests can watch those pass to a
// node above.
class Clicks : public Component, public PointerClickHandler, public PointerDownHandler {
public:
    explicit Clicks(std::vector<std::string>* heard) : heard(heard) {}
    void OnPointerClick(const PointerEvent&) override { heard->push_back(GetNode().Name() + ":click"); }
    void OnPointerDown(const PointerEvent&) override { heard->push_back(GetNode().Name() + ":down"); }
    // Points to the test's own list, which has to outlive the component.
    std::vector<std::string>* heard;
};

TEST_F(EventSystemTest, AReleaseAwayFromTheControlIsNoClick) {
    Area("button", canvas, {0, 0})->AddComponent<Clicks>(&heard);
    Area("other", canvas, {300, 300});
    Press({0, 0});
    Release({300, 300});
    Press({0, 0});
    MoveTo({300, 300});
    MoveTo({10, 10});
    Release({10, 10});
    // The first press ends over the other node and gives no click. The second strays just as far
    // but comes back before the release, and it clicks because nothing here takes a drag. No up is
    // heard, since Clicks does not handle it.
    EXPECT_THAT(heard, ElementsAre("button:down", "button:down", "button:click"));
}

TEST_F(EventSystemTest, EventsGoToEveryComponentOfTheNearestNodeThatHandlesThem) {
    Node* panel = Area("panel", canvas, {0, 0}, {400, 400});
    panel->AddComponent<Recorder>(&heard);
    Node* icon = Area("icon", panel, {0, 0});
    icon->AddComponent<Clicks>(&heard);
    // A disabled component is passed over, so three of them on the icon produce two downs and two
    // clicks.
    icon->AddComponent<Clicks>(&heard)->SetEnabled(false);
    icon->AddComponent<Clicks>(&heard);

    Tap({0, 0});
    // The icon takes the down and the click itself; the up goes on to the panel.
    EXPECT_THAT(heard, ElementsAre("icon:down", "icon:down", "panel:up", "icon:click", "icon:click"));
}

// Kept apart from Clicks so that a test can give a button the up later on.
class Ups : public Component, public PointerUpHandler {
public:
    explicit Ups(std::vector<std::string>* heard) : heard(heard) {}
    void OnPointerUp(const PointerEvent&) override { heard->push_back(GetNode().Name() + ":up"); }
    std::vector<std::string>* heard;
};

TEST_F(EventSystemTest, ADragOfAnInnerControlGoesToTheDraggableAboveAndCancelsItsPress) {
    Node* list = Area("list", canvas, {0, 0}, {400, 400});
    list->AddComponent<Recorder>(&heard);
    Node* button = Area("button", list, {0, 0});
    button->AddComponent<Clicks>(&heard);

    Drag({0, 0}, {0, 60}, 2);
    // The button took the down, so the list hears none, yet from the drag on the list gets the
    // rest, including the up. The button's click is dropped.
    EXPECT_THAT(heard, ElementsAre("button:down", "list:begin", "list:drag", "list:drag", "list:end", "list:up"));

    // A press look on the button is undone as soon as the list takes the drag.
    heard.clear();
    button->AddComponent<Ups>(&heard);
    Drag({0, 0}, {0, 60}, 1);
    // The button's up now comes before list:begin instead of at the release, and it is not sent a
    // second time at the end.
    EXPECT_THAT(heard, ElementsAre("button:down", "button:up", "list:begin", "list:drag", "list:end"));
}

TEST_F(EventSystemTest, APressSurvivesItsNodeMovingToAnotherCanvasOnEveryDrag) {
    Node* table = Area("table", canvas, {0, 0}, {750, 1334});
    table->AddComponent<Recorder>(&heard);
    Node* dragLayer = Node::Create("DragLayer");
    Canvas* top = dragLayer->AddComponent<Canvas>();
    top->sortingOrder = 10;
    Node* card = Area("card", table, {0, 0});
    Recorder* recorder = card->AddComponent<Recorder>(&heard);
    int moves = 0;
    recorder->onDrag = {recorder, [&, card](const PointerEvent& event) {
                            // Odd moves put the card on the drag layer and even ones put it back,
                            // so after six it is under the table again. The events have to stay
                            // with the pressed node, because its parent and canvas change under
                            // the pointer every time.
                            card->SetParent(++moves % 2 ? dragLayer : table, Keep::WorldPose);
                            card->SetWorldPosition(event.WorldPosition());
                        }};

    Drag({0, 0}, {200, -300}, 6);
    EXPECT_THAT(heard, ElementsAre("card:down", "card:begin", "card:drag", "card:drag", "card:drag", "card:drag",
                                   "card:drag", "card:drag", "card:end", "card:up"));
    EXPECT_EQ(card->Parent(), table);
    EXPECT_NEAR(card->WorldPosition().x, 200, 0.01f);
    EXPECT_NEAR(card->WorldPosition().y, -300, 0.01f);
}

TEST_F(EventSystemTest, APressedNodeDestroyedDuringItsDragEndsQuietly) {
    Node* card = Area("card", canvas, {0, 0});
    Recorder* recorder = card->AddComponent<Recorder>(&heard);
    // The node goes away in the middle of its own first drag. The two moves left and the release
    // must then find nothing pressed, so no further drag, end or up is heard.
    recorder->onDrag = {recorder, [card](const PointerEvent&) { card->DestroyImmediately(); }};
    // Put first so that it is drawn beneath the card. Added last, it would cover the card and take
    // the press itself.
    Area("under", canvas, {0, 0})->SetAsFirstSibling();

    Drag({0, 0}, {0, 100}, 3);
    EXPECT_THAT(heard, ElementsAre("card:down", "card:begin", "card:drag"));
    EXPECT_EQ(EventSystem::Pressed(), nullptr);
    EXPECT_EQ(EventSystem::HitTest(Screen::LayoutToPixel({0, 0}))->Name(), "under");
}

TEST_F(EventSystemTest, ACanvasOfAWorldCameraIsHitInThatCamerasUnits) {
    Node* eye = Node::Create("FishCamera");
    eye->SetWorldPosition({50, 0});
    Camera* camera = eye->AddComponent<Camera>();
    // Half the layout's 1334 is 667, and 667 / 6.67 makes 100 layout units to one world unit. The
    // fish is 2 units from the camera's centre, so it appears at 200, and its width of 1 covers
    // 150 to 250. The tap at 0 therefore misses.
    camera->halfHeight = 6.67f;
    camera->depth = -10;
    Node* tank = Node::Create("Tank");
    tank->AddComponent<Canvas>()->camera = camera;
    // A fish one world unit wide, two to the right of where the camera looks.
    Node* fish = Area("fish", tank, {52, 0}, {1, 1});
    fish->AddComponent<Recorder>(&heard);
    Tap({200, 0});
    Tap({0, 0});
    EXPECT_THAT(heard, ElementsAre("fish:down", "fish:up", "fish:click"));

    const std::vector<EventSystem::TapTarget> targets = EventSystem::TapTargets();
    ASSERT_EQ(targets.size(), 1u);
    // The target comes back as a window pixel, already seen through the fish's own camera, so it
    // can be tapped like any other.
    EXPECT_NEAR(Screen::PixelToLayout(targets[0].pixel).x, 200, 0.01f);
}

TEST_F(EventSystemTest, TheTopmostInDrawingOrderTakesTheTap) {
    // A nested canvas with a higher order draws over a sibling that comes later in the tree.
    Node* raised = Node::Create("raised", canvas);
    Canvas* nested = raised->AddComponent<Canvas>();
    nested->overrideSorting = true;
    nested->sortingOrder = 5;
    Area("under", raised, {0, 0})->AddComponent<Recorder>(&heard);
    Node* later = Area("later", canvas, {0, 0});
    later->AddComponent<Recorder>(&heard);

    Tap({0, 0});
    nested->sortingOrder = -5;
    // The order was changed through a plain field after a tap had already used the list, so the
    // list must be rebuilt for the later sibling to come out on top.
    DrawOrder::Invalidate();
    Tap({0, 0});
    // Only graphics take taps; a canvas that receives no input lets them through.
    later->GetComponent<Box>()->raycastTarget = false;
    Tap({0, 0});
    nested->sortingOrder = 5;
    nested->receivesInput = false;
    Tap({0, 0});
    // Four taps, but only three are heard. The third falls through to the lower canvas once the
    // later graphic stops taking taps, and the fourth finds neither of them willing.
    EXPECT_THAT(heard, ElementsAre("under:down", "under:up", "under:click", "later:down", "later:up", "later:click",
                                   "under:down", "under:up", "under:click"));
}

TEST_F(EventSystemTest, WhatAMaskHidesTakesNoTap) {
    Node* window = Area("window", canvas, {0, 0}, {200, 200});
    // The window's own graphic is ruled out, so a missed tap can only be the mask's doing.
    window->GetComponent<Box>()->raycastTarget = false;
    // The mask shows y from -100 to 100, so a tap at 50 lands inside it and one at 300 does not.
    window->AddComponent<RectMask>();
    Area("shown", window, {0, 50})->AddComponent<Recorder>(&heard);
    Area("scrolled away", window, {0, 300})->AddComponent<Recorder>(&heard);

    Tap({0, 50});
    Tap({0, 300});
    EXPECT_THAT(heard, ElementsAre("shown:down", "shown:up", "shown:click"));
}

TEST_F(EventSystemTest, AnInvisibleGroupStillBlocksAndALockStopsEveryControl) {
    Area("below", canvas, {0, 0})->AddComponent<Recorder>(&heard);
    // The veil handles nothing, yet its graphic still takes the hit. The tap does not go on to
    // what lies below, because events pass up the tree and not down through the drawing order.
    Node* veil = Area("veil", canvas, {0, 0}, {750, 1334});
    CanvasGroup* group = veil->AddComponent<CanvasGroup>();
    group->alpha = 0;

    Tap({0, 0});
    EXPECT_THAT(heard, ElementsAre());
    group->blocksRaycasts = false;
    DrawOrder::Invalidate();
    Tap({0, 0});
    EXPECT_THAT(heard, ElementsAre("below:down", "below:up", "below:click"));

    heard.clear();
    int touches = 0;
    EventSystem::SetTouchListener("count", [&touches] { ++touches; });
    {
        const Input::Lock lock;
        // Locks can overlap, and each is released at the end of its scope. Input must be free
        // again once both have gone.
        const Input::Lock second;
        Tap({0, 0});
        // A lock silences the controls but not the polling, which still sees the pointer go up.
        EXPECT_TRUE(Input::PointerWentUpThisFrame());
    }
    // A press that began before the lock is seen through, without its click.
    Press({0, 0});
    {
        const Input::Lock lock;
        Release({0, 0});
    }
    EXPECT_FALSE(Input::IsLocked());
    EXPECT_THAT(heard, ElementsAre("below:down", "below:up"));
    // The listener hears the tap made under the lock as well as the later press: one each. The
    // releases add nothing.
    EXPECT_EQ(touches, 2);
}

// Selects its own node when clicked, and its flag follows the two callbacks, so a test can compare
// it with what the event system reports.
class Focus : public Component, public SelectHandler, public PointerClickHandler {
public:
    void OnSelect() override { selected = true; }
    void OnDeselect() override { selected = false; }
    void OnPointerClick(const PointerEvent&) override { EventSystem::SetSelected(&GetNode()); }
    bool selected = false;
};

TEST_F(EventSystemTest, ATapElsewhereDeselects) {
    Node* field = Area("field", canvas, {0, 200});
    Focus* focus = field->AddComponent<Focus>();
    Area("other", canvas, {0, -200});

    Tap({0, 200});
    EXPECT_TRUE(focus->selected);
    EXPECT_EQ(EventSystem::Selected(), field);
    // Tapping the selected node again must leave it selected. Only the tap on the other area,
    // which handles nothing itself, clears the selection.
    Tap({0, 200});
    EXPECT_TRUE(focus->selected);
    Tap({0, -200});
    EXPECT_FALSE(focus->selected);
    EXPECT_EQ(EventSystem::Selected(), nullptr);
}

TEST_F(EventSystemTest, HoverFollowsTheHeldPointer) {
    Node* left = Area("left", canvas, {-200, 0});
    Node* right = Area("right", canvas, {200, 0});
    for (Node* node : {left, right}) {
        // Hover is recorded only on request, so the lists in the other tests stay free of enter
        // and exit.
        node->AddComponent<Recorder>(&heard)->hearsHover = true;
    }
    MoveTo({-200, 0});
    Press({-200, 0});
    MoveTo({200, 0});
    Release({200, 0});
    // While the pointer is held, enter and exit follow what lies under it, but the drag and the up
    // stay with the node that was pressed. Lifting the pointer also ends the hover, so right:exit
    // comes last without another move.
    EXPECT_THAT(heard, ElementsAre("left:enter", "left:down", "left:exit", "right:enter", "left:begin", "left:drag",
                                   "left:end", "left:up", "right:exit"));
}

TEST_F(EventSystemTest, PollingAndTheBackKeyFollowTheFrames) {
    Feed(InputEvent::Kind::PointerDown, {100, 200});
    // A second finger is ignored.
    Feed(InputEvent::Kind::PointerDown, {-100, -200});
    // What was fed waits in a queue: until a frame runs, polling still sees the old state.
    EXPECT_FALSE(Input::IsPointerHeld());
    int backs = 0;
    Input::Back().Add([&backs] { ++backs; });
    PressKey(Key::Escape);
    PressKey(Key::Escape);
    Type("hé");
    RunFrames();
    EXPECT_TRUE(Input::PointerWentDownThisFrame());
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_NEAR(Input::PointerPosition().x, 100, 0.01f);
    EXPECT_NEAR(Input::PointerPosition().y, 200, 0.01f);
    // These pixels count upwards from the bottom edge, unlike those of Screen::LayoutToPixel: a
    // layout y of 200 reads 667 + 200 = 867 here.
    EXPECT_NEAR(Input::PointerPixels().y, kDesignHeight / 2 + 200, 0.01f);
    EXPECT_TRUE(Input::KeyWentDown(Key::Escape));
    EXPECT_EQ(Input::TypedText(), "hé");
    // Both presses of the key fall in one frame, and they count as one step back.
    EXPECT_EQ(backs, 1);

    // Without new input, what went down and what was typed last for one frame only, while the held
    // pointer carries over until its release.
    RunFrames();
    EXPECT_FALSE(Input::PointerWentDownThisFrame());
    EXPECT_FALSE(Input::AnyKeyWentDown());
    EXPECT_EQ(Input::TypedText(), "");
    EXPECT_TRUE(Input::IsPointerHeld());
    EXPECT_EQ(backs, 1);
}

TEST_F(EventSystemTest, TapsThatNoGraphicTakesGoToTheWorldBehind) {
    Area("panel", canvas, {0, 300})->AddComponent<Button>();
    Node* aquarium = Node::Create("Aquarium");
    EventTrigger* trigger = aquarium->AddComponent<EventTrigger>();
    std::vector<Vec2> taps;
    trigger->click.Add([&taps](const PointerEvent& event) { taps.push_back(event.position); });
    // The background is asked only when no graphic takes the point. The aquarium has none of its
    // own, so just the second tap reaches its trigger, with its position in layout units.
    EventSystem::SetBackgroundHitTest([aquarium](Vec2) { return aquarium; });

    Tap({0, 300});
    Tap({-100, -200});
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_NEAR(taps[0].x, -100, 0.01f);
    EXPECT_NEAR(taps[0].y, -200, 0.01f);
}

TEST_F(EventSystemTest, TapTargetsAreTheControlsATapReachesNow) {
    Node* covered = Area("covered", canvas, {0, 0});
    covered->AddComponent<Button>();
    Node* open = Area("open", canvas, {0, 300});
    // The face lies over its parent and takes the hit, but it handles nothing, so the tap counts
    // for the parent. The parent remains a target although another node is drawn over its centre.
    Node* face = Area("face", open, {0, 0}, {50, 50});
    open->AddComponent<Button>();
    Area("cover", canvas, {0, 0}, {200, 200})->AddComponent<Recorder>();
    Area("plain", canvas, {0, -300});

    const std::vector<EventSystem::TapTarget> targets = EventSystem::TapTargets();
    // The covered button drops out because its centre lies under the cover, and the plain area
    // because nothing on it handles a tap. The cover is listed before the open node although it
    // was added later.
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[0].node->Name(), "cover");
    EXPECT_EQ(targets[1].node, open);
    EXPECT_EQ(EventSystem::HitTest(targets[1].pixel), face);
}

} // namespace
} // namespace Velmora

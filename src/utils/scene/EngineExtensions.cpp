/*
 * Small helpers over nodes, components, graphics, labels, buttons, triggers and animators that
 * check the target for null before touching it. Setters for a single coordinate read the current
 * value, replace one part and write the whole back, and the two-axis forms that involve depth are
 * chained from them. The child helpers share one indexed walk, and the trigger helpers share one
 * lookup from event type to signal. PlayAnimator holds the most logic: it starts a state, may jump
 * into it, and uses a tween as a timer for its callback.
 */
#include "utils/scene/EngineExtensions.h"

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "utils/Debugger.h"

namespace Velmora {

void EngineExtensions::SetAct(Node* node, bool activeState) {
    if (node && node->IsActiveSelf() != activeState) {
        node->SetActive(activeState);
    }
}

// Switches the whole node the component sits on, not just the component, so its other components
// and its children are affected too.
void EngineExtensions::SetActive(const Component* component, bool active) {
    if (component) {
        SetAct(&component->GetNode(), active);
    }
}

void EngineExtensions::SetInteractable(Button* button, bool interactable) {
    if (button) {
        button->interactable = interactable;
    }
}

void EngineExtensions::SetTextSafe(Label* label, const std::string* text) {
    if (label) {
        // A null text empties the label instead of leaving the old words standing.
        label->SetText(text ? *text : std::string());
    }
}

void EngineExtensions::SetTextSafe(Label* label, const std::string& text) {
    SetTextSafe(label, &text);
}

void EngineExtensions::SetLocalPositionX(Node* node, float x) {
    if (node) {
        // The position is written as a pair, so the current y is read back and passed along to
        // keep it unchanged.
        node->SetLocalPosition({x, node->LocalPosition().y});
    }
}

void EngineExtensions::SetLocalPositionY(Node* node, float y) {
    if (node) {
        node->SetLocalPosition({node->LocalPosition().x, y});
    }
}

// Multiplies the y position, not the node's scale: y = 40 with 0.5 becomes 20, and a second call
// makes it 10, because each call starts from the current value.
void EngineExtensions::SetLocalPositionYScale(Node* node, float scale) {
    if (node) {
        SetLocalPositionY(node, node->LocalPosition().y * scale);
    }
}

void EngineExtensions::SetLocalScale(Node* node, float scale) {
    if (node) {
        node->SetScale(scale);
    }
}

void EngineExtensions::SetLocalScaleX(Node* node, float x) {
    if (node) {
        node->SetScale({x, node->Scale().y});
    }
}

void EngineExtensions::SetLocalScaleY(Node* node, float y) {
    if (node) {
        node->SetScale({node->Scale().x, y});
    }
}

void EngineExtensions::SetLocalRotation(Node* node, float degrees) {
    if (node) {
        node->SetRotation(degrees);
    }
}

void EngineExtensions::SetColorAlpha(Graphic* graphic, float alpha) {
    if (graphic) {
        // Only the alpha is written, so the red, green and blue already set stay as they are.
        graphic->color.a = alpha;
    }
}

void EngineExtensions::SetSizeDeltaX(Node* node, float width) {
    if (node) {
        node->SetSizeDelta({width, node->SizeDelta().y});
    }
}

void EngineExtensions::SetSizeDeltaY(Node* node, float height) {
    if (node) {
        node->SetSizeDelta({node->SizeDelta().x, height});
    }
}

void EngineExtensions::SetSizeDelta(Node* node, Vec2 size) {
    if (node) {
        node->SetSizeDelta(size);
    }
}

void EngineExtensions::SetRaycastTarget(Graphic* graphic, bool enabled) {
    if (graphic) {
        graphic->raycastTarget = enabled;
    }
}

void EngineExtensions::SetLocalPositionXY(Node* node, float x, float y) {
    if (node) {
        node->SetLocalPosition({x, y});
    }
}

void EngineExtensions::SetLocalScaleXY(Node* node, float x, float y) {
    if (node) {
        node->SetScale({x, y});
    }
}

void EngineExtensions::SetLocalPositionZ(Node* node, float z) {
    if (node) {
        node->SetLocalPositionZ(z);
    }
}

// Needs no null check of its own, as both setters it calls make one.
void EngineExtensions::SetLocalPositionXZ(Node* node, float x, float z) {
    SetLocalPositionX(node, x);
    SetLocalPositionZ(node, z);
}

void EngineExtensions::SetLocalPositionYZ(Node* node, float y, float z) {
    SetLocalPositionY(node, y);
    SetLocalPositionZ(node, z);
}

void EngineExtensions::SetLocalRotateX(Node* node, float degrees) {
    if (node) {
        node->SetRotationX(degrees);
    }
}

void EngineExtensions::SetLocalRotateY(Node* node, float degrees) {
    if (node) {
        node->SetRotationY(degrees);
    }
}

void EngineExtensions::SetLocalRotateXY(Node* node, float x, float y) {
    SetLocalRotateX(node, x);
    SetLocalRotateY(node, y);
}

void EngineExtensions::SetLocalRotateXZ(Node* node, float x, float z) {
    SetLocalRotateX(node, x);
    // The turn about z is the node's ordinary flat rotation, so it goes through SetLocalRotation;
    // x and y have setters of their own.
    SetLocalRotation(node, z);
}

void EngineExtensions::SetLocalRotateYZ(Node* node, float y, float z) {
    SetLocalRotateY(node, y);
    SetLocalRotation(node, z);
}

void EngineExtensions::SetLocalScaleZ(Node* node, float z) {
    if (node) {
        node->SetScaleZ(z);
    }
}

void EngineExtensions::SetLocalScaleXZ(Node* node, float x, float z) {
    SetLocalScaleX(node, x);
    SetLocalScaleZ(node, z);
}

void EngineExtensions::SetLocalScaleYZ(Node* node, float y, float z) {
    SetLocalScaleY(node, y);
    SetLocalScaleZ(node, z);
}

void EngineExtensions::EachChild(const Node* node, const std::function<void(Node*)>& callback) {
    // The wrapper takes two arguments, which selects the indexed overload and not this one again.
    // Capturing the callback by reference is enough, because the walk is over before this returns.
    EachChild(node, [&callback](Node* child, int) { callback(child); });
}

void EngineExtensions::EachChild(const Node* node, const std::function<void(Node*, int)>& callback) {
    if (!node || !callback) {
        return;
    }
    int index = 0;
    for (Node* child : node->Children()) {
        callback(child, index++);
    }
}

std::vector<Node*> EngineExtensions::GetAllChildren(const Node* node,
                                                    const std::function<bool(Node*, int)>& predicate) {
    std::vector<Node*> found;
    EachChild(node, [&](Node* child, int index) {
        // The index is the child's place among all direct children, not among those found so far:
        // keeping even indexes of five children tests 0 to 4 and returns those at 0, 2 and 4.
        if (!predicate || predicate(child, index)) {
            found.push_back(child);
        }
    });
    return found;
}

void EngineExtensions::RemoveAllChildren(Node* node) {
    if (!node) {
        return;
    }
    // Walks a copy of the list, so that any change destroying a child makes to the node's own list
    // cannot upset the iterators.
    const std::vector<Node*> children = node->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        (*child)->Destroy();
    }
}

void EngineExtensions::DestroyObject(Node* node) {
    if (node) {
        node->Destroy();
    }
}

void EngineExtensions::DestroyObject(Component* component) {
    if (component) {
        // Takes off just this component; the node and its other components remain, unlike the
        // overload for nodes.
        component->RemoveFromNode();
    }
}

void EngineExtensions::PlayAnimator(const Component* component, std::string_view animName, Action<> callback,
                                    bool isOnce, float offset) {
    Animator* animator = component && !animName.empty() ? component->GetNode().GetComponent<Animator>() : nullptr;
    // These early exits do not run the callback. With isOnce and the state already current, a
    // caller waiting for the callback would wait in vain.
    if (!animator || (isOnce && animator->CurrentState() == animName)) {
        return;
    }
    animator->Play(animName);
    if (offset > 0) {
        // The offset is in seconds but Play takes a fraction of the state, so the state is entered
        // first to read its length and then played again from the right point. An offset of 0.5 in
        // a 2 second state gives 0.25; a length of zero starts from 0 instead of dividing by it.
        animator->Update(0);
        const float length = animator->StateLength();
        animator->Play(animName, length > 0 ? offset / length : 0);
    }
    if (!callback) {
        // Without a callback the node's tweens are left alone, so a wait begun by an earlier call
        // keeps running.
        return;
    }
    // Steps the animator by no time before its length is read below, as in the offset branch, so
    // that the length is that of the state just played.
    animator->Update(0);
    Node& node = animator->GetNode();
    // Must come before the new tween is made, or it would stop that one too. It also ends the wait
    // of an earlier PlayAnimator on this node.
    Tweens::Kill(node);
    // The tween changes nothing and serves only as a timer. It runs for the full state length even
    // when an offset was given: a 2 second state entered at 0.5 calls back after 2 seconds.
    Tweens::Value<float>(node, 0, 1, animator->StateLength(), [](float) {}).OnComplete(std::move(callback));
}

bool EngineExtensions::IsName(const Animator* animator, std::initializer_list<std::string_view> names) {
    if (!animator) {
        return false;
    }
    // One match is enough; an empty list gives false.
    for (std::string_view name : names) {
        if (animator->CurrentState() == name) {
            return true;
        }
    }
    return false;
}

bool EngineExtensions::IsAnimationEnd(const Animator* animator, std::string_view name) {
    // Normalized time counts passes through the state, with 1 as the end of the first. If another
    // state has become current, the answer is false even though the named one did finish.
    return animator && animator->CurrentState() == name && animator->NormalizedTime() >= 1;
}

namespace {

// The trigger's listeners for one kind of pointer event.
Signal<const PointerEvent&>* getEntry(EventTrigger* eventTrigger, EventTriggerType type) {
    if (!eventTrigger) {
        return nullptr;
    }
    // Returns the address of the trigger's own signal, so adding or clearing acts on the trigger
    // directly; the pointer is good only while the trigger lives.
    switch (type) {
    case EventTriggerType::PointerDown: return &eventTrigger->pointerDown;
    case EventTriggerType::PointerUp: return &eventTrigger->pointerUp;
    case EventTriggerType::PointerClick: return &eventTrigger->click;
    case EventTriggerType::PointerEnter: return &eventTrigger->pointerEnter;
    case EventTriggerType::PointerExit: return &eventTrigger->pointerExit;
    }
    return nullptr;
}

} // namespace

void EngineExtensions::AddListener(EventTrigger* trigger, EventTriggerType type, Action<> call) {
    if (Signal<const PointerEvent&>* signal = getEntry(trigger, type); signal && call) {
        // The closure holds its own copy of call and drops the event data, so listeners that need
        // the pointer's details must be added to the signal itself.
        signal->Add([call](const PointerEvent&) { call(); });
    }
}

void EngineExtensions::RemoveListener(EventTrigger* trigger, EventTriggerType type) {
    if (Signal<const PointerEvent&>* signal = getEntry(trigger, type)) {
        // Clears the whole signal, including listeners that were not added through AddListener.
        signal->Clear();
    }
}

void EngineExtensions::AddListener(Button* button, Action<> action) {
    if (button) {
        button->SetListener(std::move(action));
    }
}

Button* EngineExtensions::BindButton(Node* node, std::string_view path, Action<> clickAction, bool forceCreate,
                                     bool withoutErr) {
    // The lookup logs its own failures, so a null here needs no further message.
    Button* button = Bind<Button>(node, path, forceCreate, withoutErr);
    if (button) {
        // Replaces what the button had before, so binding the same button again does not make one
        // click run two actions.
        button->SetListener(std::move(clickAction));
    }
    return button;
}

} // namespace Velmora

#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "utils/Debugger.h"

namespace Velmora {

class Animator;
class Button;
class Component;
class EventTrigger;
class Graphic;
class Label;

/// The pointer events of an event trigger that listeners may be added to or cleared from.
VELMORA_ENUM(EventTriggerType, PointerDown, PointerUp, PointerClick, PointerEnter, PointerExit);

/// Null-safe setters on nodes, graphics and labels, and button binding by child path: each does nothing when its
/// target is missing, so a template without an optional part still works.
namespace EngineExtensions {

/// Only when the node's own switch differs, so a node already so makes no call.
void SetAct(Node* node, bool activeState);
void SetActive(const Component* component, bool active);
/// The same for each; missing ones are passed over.
template <class ComponentType>
void SetActive(const std::vector<ComponentType*>& components, bool active) {
    for (const ComponentType* component : components) {
        SetActive(static_cast<const Component*>(component), active);
    }
}
void SetInteractable(Button* button, bool interactable);
void SetTextSafe(Label* label, const std::string* text);
void SetTextSafe(Label* label, const std::string& text);
void SetLocalPositionX(Node* node, float x);
void SetLocalPositionY(Node* node, float y);
void SetLocalPositionYScale(Node* node, float scale);
void SetLocalScale(Node* node, float scale);
void SetLocalScaleX(Node* node, float x);
void SetLocalScaleY(Node* node, float y);
void SetLocalRotation(Node* node, float degrees);
void SetColorAlpha(Graphic* graphic, float alpha);
void SetSizeDeltaX(Node* node, float width);
void SetSizeDeltaY(Node* node, float height);
void SetSizeDelta(Node* node, Vec2 size);
void SetRaycastTarget(Graphic* graphic, bool enabled);

/// The named coordinates of the local position, turn or scale; the others are kept. Z and the turns about x and y
/// are the node's depth axis, which drawing ignores.
void SetLocalPositionZ(Node* node, float z);
void SetLocalPositionXY(Node* node, float x, float y);
void SetLocalPositionXZ(Node* node, float x, float z);
void SetLocalPositionYZ(Node* node, float y, float z);
void SetLocalRotateX(Node* node, float degrees);
void SetLocalRotateY(Node* node, float degrees);
void SetLocalRotateXY(Node* node, float x, float y);
void SetLocalRotateXZ(Node* node, float x, float z);
void SetLocalRotateYZ(Node* node, float y, float z);
void SetLocalScaleZ(Node* node, float z);
void SetLocalScaleXY(Node* node, float x, float y);
void SetLocalScaleXZ(Node* node, float x, float z);
void SetLocalScaleYZ(Node* node, float y, float z);

/// The component T on `node`, added when missing and `forceCreate`. Unless `withoutErr`, a missing node or component
/// is logged.
template <class T>
T* Bind(Node* node, bool forceCreate = false, bool withoutErr = false) {
    if (!node) {
        if (!withoutErr) {
            Debugger::LogDError("t is Null");
        }
        return nullptr;
    }
    T* found = forceCreate ? node->GetOrAddComponent<T>() : node->GetComponent<T>();
    if (!found && !withoutErr) {
        Debugger::LogDError(fmt::format("Transform {} can't find Button", node->Name()));
    }
    return found;
}

/// The same on the child at `path` (the node itself for an empty path).
template <class T>
T* Bind(Node* node, std::string_view path, bool forceCreate = false, bool withoutErr = false) {
    if (!node) {
        if (!withoutErr) {
            Debugger::LogDError("t is Null");
        }
        return nullptr;
    }
    Node* target = path.empty() ? node : node->Find(path);
    if (!target) {
        if (!withoutErr) {
            Debugger::LogDError(fmt::format("Find {}/{} Failed", node->Name(), path));
        }
        return nullptr;
    }
    T* found = forceCreate ? target->GetOrAddComponent<T>() : target->GetComponent<T>();
    if (!found && !withoutErr) {
        Debugger::LogDError(fmt::format("Transform {}/{} can't find Button", node->Name(), path));
    }
    return found;
}

/// A written path is a path, never the flag of the form above.
template <class T>
T* Bind(Node* node, const char* path, bool forceCreate = false, bool withoutErr = false) {
    return Bind<T>(node, std::string_view(path), forceCreate, withoutErr);
}

/// The component T of the node, added when missing; none for a missing node.
template <class T>
T* GetOrAddComponent(Node* node) {
    return node ? node->GetOrAddComponent<T>() : nullptr;
}

/// Every direct child in order, with its index in the second form.
void EachChild(const Node* node, const std::function<void(Node*)>& callback);
void EachChild(const Node* node, const std::function<void(Node*, int)>& callback);
/// The direct children for which `predicate(child, index)` holds (all without one); empty for a missing node.
std::vector<Node*> GetAllChildren(const Node* node, const std::function<bool(Node*, int)>& predicate = {});
/// Destroys every child at the end of the frame, the last child first.
void RemoveAllChildren(Node* node);
/// A node goes with everything below it; any other component goes by itself; both at the end of the frame.
void DestroyObject(Node* node);
void DestroyObject(Component* component);

/// Plays a state of the component's animator on its first layer from `offset` seconds into it. With `isOnce` a state
/// already current is left alone. With a callback, the callback runs once the state's length has passed; the
/// node's running tweens are stopped first, the wait being a tween of the node. Nothing for a missing component,
/// an empty name or a node without an animator.
void PlayAnimator(const Component* component, std::string_view animName, Action<> callback = nullptr,
                  bool isOnce = false, float offset = 0);
/// Whether the animator's current state has any of the names.
bool IsName(const Animator* animator, std::initializer_list<std::string_view> names);
/// The current state has the name and has played through once.
bool IsAnimationEnd(const Animator* animator, std::string_view name);

void AddListener(EventTrigger* trigger, EventTriggerType type, Action<> call);
/// Removes every listener of that event.
void RemoveListener(EventTrigger* trigger, EventTriggerType type);

/// Makes `action` a button's only listener (none clears it).
void AddListener(Button* button, Action<> action);
/// The button at `path` under `node`, added when `forceCreate`; `clickAction` becomes its only listener. Unless
/// `withoutErr`, a missing node or button is logged.
Button* BindButton(Node* node, std::string_view path, Action<> clickAction, bool forceCreate = false,
                   bool withoutErr = false);

} // namespace EngineExtensions

} // namespace Velmora

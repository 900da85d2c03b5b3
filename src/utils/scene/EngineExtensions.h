#pragma once

#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"

namespace Velmora {

class Button;
class Component;
class Graphic;
class Label;
class Node;

/// Null-safe setters on nodes, graphics and labels, and button binding by child path: each does nothing when its
/// target is missing, so a template without an optional part still works.
namespace EngineExtensions {

/// Only when the node's own switch differs, so a node already so makes no call.
void SetAct(Node* node, bool active);
void SetActive(const Component* component, bool active);
void SetInteractable(Button* button, bool interactable);
void SetTextSafe(Label* label, const std::string* text);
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

/// Makes `action` a button's only listener (none clears it).
void AddListener(Button* button, Action<> action);
/// The button at `path` under `node`, added when `forceCreate`; `clickAction` becomes its only listener. Unless
/// `withoutErr`, a missing node or button is logged.
Button* BindButton(Node* node, std::string_view path, Action<> clickAction, bool forceCreate = false,
                   bool withoutErr = false);

} // namespace EngineExtensions

} // namespace Velmora

#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace Velmora {

/// Operations on node rectangles: placing a window under a parent, resizing about the pivot, converting points
/// between window pixels, the world (in layout units) and a rectangle's own frame, and finding components up or down
/// the tree.
class ToolTransform {
public:
    /// Under the parent at the origin, unscaled and unturned, filling its anchors' span; a node anchored at the
    /// centre keeps its own size.
    static void SetHiParentResetZero(Node* rectangle, Node* parent);
    /// Grows or shrinks about the pivot, which stays where it is. Nothing for a null node.
    static void SetRectTransformSize(Node* rectangle, float width, float height);
    static void SetRectTransformSize(Node* rectangle, float height);

    /// Window pixels from the top left to the world, and back.
    static Vec2 screen2world(Vec3 screenPoint);
    static Vec2 screen2UIWorld(Vec3 screenPoint) { return screen2world(screenPoint); }
    static Vec2 world2screen(Vec3 worldPoint);
    static Vec2 world2UIScreen(Vec3 worldPoint) { return world2screen(worldPoint); }
    /// Every point of the window lies on a rectangle's plane, so this is always true.
    static bool ScreenPointToLocalPointInRectangle(const Node& rectangle, Vec2 screenPoint, Vec2& localPoint);
    /// The point in the rectangle's frame, with z 0.
    static Vec3 World2LocalPosition(const Node& rectangle, Vec3 worldPoint);

    /// Depth first, each child before its own children; the root itself is not looked at.
    template <class T>
    static void FindInChild(const Node& root, std::vector<T*>& found) {
        for (Node* child : root.Children()) {
            if (T* component = child->GetComponent<T>()) {
                found.push_back(component);
            }
            FindInChild(*child, found);
        }
    }

    template <class T>
    static T* FindInParent(const Node& start) {
        return start.GetComponentInParents<T>();
    }

    template <class T>
    static std::vector<T*> GetTypeArray(const std::vector<Node*>& nodes) {
        std::vector<T*> found;
        for (Node* node : nodes) {
            found.push_back(node ? node->GetComponent<T>() : nullptr);
        }
        return found;
    }
};

} // namespace Velmora

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Velmora {

class Component;

enum class Search { ActiveOnly, IncludeInactive };

/// What a node keeps when it moves to another parent.
enum class Keep { LocalPose, WorldPose };

/// A named rectangle in the scene's tree, carrying components. Its parent owns it; hold it across frames by Handle.
///
/// The anchors are two points of the parent's rectangle, as fractions. The node's size is the distance between them
/// plus its size delta, and its pivot lies at the anchored position from them. A node's own frame has its origin at the
/// pivot, about which it also turns and scales. Later siblings draw over earlier ones.
class Node final : public Object {
public:
    /// A new, active node in the scene; at the top level when it has no parent.
    static Node* Create(std::string name, Node* parent = nullptr);
    /// Brings into the scene a tree that was built outside it, where no hook runs.
    static Node* Attach(std::unique_ptr<Node> tree, Node* parent = nullptr);

    explicit Node(std::string name);
    ~Node() override;

    /// Destroys the node with all below it at the end of the frame.
    void Destroy();
    /// Its handles empty at once, but the memory lasts to the end of the frame, so its own code may be running.
    void DestroyImmediately();
    void DestroyChildren();

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// The names from the top level down, joined by slashes.
    std::string Path() const;

    /// A free label for hit tests and searches.
    std::string tag;
    /// Whether this top-level node stays when another scene is loaded.
    bool keepAcrossScenes = false;

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    /// The enable and disable hooks run before this returns.
    void SetActive(bool active);

    // The tree

    /// Null at the top level.
    Node* Parent() const { return parent && !parent->isSceneRoot ? parent : nullptr; }
    /// Becomes the last child. Null means the top level.
    void SetParent(Node* newParent, Keep keep = Keep::LocalPose);
    /// True for the node itself too.
    bool IsInside(const Node& ancestor) const;

    int ChildCount() const { return static_cast<int>(children.size()); }
    Node* Child(int index) const { return children.at(index).get(); }
    /// A copy, so the tree may change while it is walked.
    std::vector<Node*> Children() const;

    int SiblingIndex() const;
    /// An index past the end means last.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// Follows a path of child names such as "Node/CloseBtn"; ".." goes up. Null when there is no such node.
    Node* Find(std::string_view path);
    /// The shallowest node anywhere below whose path ends so.
    Node* FindDescendant(std::string_view pathEnd);

    template <class T>
    T* Find(std::string_view path) {
        Node* found = Find(path);
        return found ? found->GetComponent<T>() : nullptr;
    }

    // Components. The T of a search may be any base class or interface.

    /// On an active node, OnCreate and OnEnable run before this returns.
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(AddComponent(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
    }

    int ComponentCount() const { return static_cast<int>(components.size()); }
    Component* ComponentAt(int index) const { return components[index].get(); }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    T* GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        AppendComponents(found);
        return found;
    }

    /// Searches this node first, then upwards.
    template <class T>
    T* GetComponentInParents() const {
        T* found = GetComponent<T>();
        return found || !parent ? found : parent->GetComponentInParents<T>();
    }

    /// Searches this node, active or not, then its descendants in tree order.
    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        for (const Node* each : Subtree(search)) {
            each->AppendComponents(found);
        }
        return found;
    }

    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const {
        const std::vector<T*> found = GetComponentsInChildren<T>(search);
        return found.empty() ? nullptr : found.front();
    }

    /// This node and its descendants in tree order.
    std::vector<Node*> Subtree(Search search = Search::IncludeInactive) const;

    /// The nearest component, here or above, that has the named action, as in "ClickBox(1)".
    Component* FindActionTarget(std::string_view call) const;
    /// Calls the action on that component; false when there is none.
    bool SendAction(std::string_view call) const;

    // The rectangle

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 newPivot) { Change(pivot, newPivot); }
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { Change(anchoredPosition, position); }
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 delta) { Change(sizeDelta, delta); }

    /// The bottom-left corner from the lower anchor, and the top-right corner from the upper one.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return anchoredPosition + sizeDelta * (1.0f - pivot); }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Covers the parent exactly.
    void Stretch();

    Vec2 Size() const;
    void SetSize(Vec2 newSize);
    /// In the node's own frame.
    Rect LocalRect() const { return {-pivot * Size(), (1.0f - pivot) * Size()}; }
    Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }

    // The pose

    /// The pivot in the parent's frame.
    Vec2 LocalPosition() const { return AnchorPoint() + anchoredPosition; }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 newScale) { Change(scale, newScale); }
    void SetScale(float uniform) { SetScale(Vec2(uniform)); }
    /// Degrees anticlockwise, as they were set; Repeat(Rotation(), 360) brings them into one turn.
    float Rotation() const { return rotation; }
    void SetRotation(float degrees) { Change(rotation, degrees); }

    /// The depth axis: a z position, turns about the x and y axes in degrees, and a z scale. They are kept and copied
    /// with the node for code that places things in depth, but drawing is flat and does not read them.
    float LocalPositionZ() const { return positionZ; }
    void SetLocalPositionZ(float z) { positionZ = z; }
    float RotationX() const { return rotationX; }
    void SetRotationX(float degrees) { rotationX = degrees; }
    float RotationY() const { return rotationY; }
    void SetRotationY(float degrees) { rotationY = degrees; }
    float ScaleZ() const { return scaleZ; }
    void SetScaleZ(float z) { scaleZ = z; }

    /// From the node's own frame to the world, which is in layout units too.
    const Affine& WorldTransform() const;
    Vec2 ToWorld(Vec2 local) const { return WorldTransform().Point(local); }
    Vec2 ToLocal(Vec2 world) const { return WorldTransform().Inverse().Point(world); }
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    void SetWorldPosition(Vec2 position);
    Vec2 WorldScale() const;
    float WorldRotation() const;
    void SetWorldRotation(float degrees);

private:
    friend class Scene;

    template <class T>
    void AppendComponents(std::vector<T*>& found) const {
        for (const auto& component : components) {
            if (T* each = dynamic_cast<T*>(component.get())) {
                found.push_back(each);
            }
        }
    }

    template <class T>
    void Change(T& property, T value) {
        if (property != value) {
            property = value;
            MarkStale();
        }
    }

    void Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void RemoveComponentNow(Component& component);

    Rect ParentRect() const { return parent ? parent->LocalRect() : Rect{}; }
    Vec2 AnchorPoint() const;
    void MarkStale();
    void Resolve() const;

    std::string name;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool isSceneRoot = false;
    bool dying = false;

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{0};
    Vec2 scale{1};
    float rotation = 0;
    float positionZ = 0;
    float rotationX = 0;
    float rotationY = 0;
    float scaleZ = 1;

    // Worked out on demand. Whenever a node is stale, so is everything below it.
    mutable bool stale = true;
    mutable Vec2 size{0};
    mutable Affine world;
};

} // namespace Velmora

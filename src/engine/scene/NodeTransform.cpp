/*
 * Turns anchors, offsets, rotation and scale into a size and a world transform, computed on demand
 * and cached. MarkStale flags a whole subtree; Resolve refreshes a node when Size or
 * WorldTransform asks, bringing its parent up to date first. The world setters work back to local
 * values.
 */
#include "engine/scene/Node.h"

namespace Velmora {

void Node::SetAnchors(Vec2 min, Vec2 max) {
    Change(anchorMin, min);
    Change(anchorMax, max);
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    // Goes first because the next line reads sizeDelta.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + sizeDelta * pivot);
}

void Node::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets({0, 0}, {0, 0});
}

Vec2 Node::Size() const {
    Resolve();
    return size;
}

void Node::SetSize(Vec2 newSize) {
    // On an axis stretched over a parent 200 wide, a size of 150 is stored as -50, which Resolve
    // adds back to 200.
    SetSizeDelta(newSize - ParentRect().Size() * (anchorMax - anchorMin));
}

const Affine& Node::WorldTransform() const {
    Resolve();
    return world;
}

void Node::SetWorldPosition(Vec2 position) {
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

Vec2 Node::WorldScale() const {
    return parent ? parent->WorldScale() * scale : scale;
}

// Under a mirror a turn goes the other way.

float Node::WorldRotation() const {
    if (!parent) {
        return rotation;
    }
    return parent->WorldRotation() + (parent->WorldTransform().Determinant() < 0 ? -rotation : rotation);
}

void Node::SetWorldRotation(float degrees) {
    const float turn = parent ? degrees - parent->WorldRotation() : degrees;
    // Undoes WorldRotation: under a mirrored parent at 30, asking for 50 stores -20, which reads
    // back as 30 + 20.
    SetRotation(parent && parent->WorldTransform().Determinant() < 0 ? -turn : turn);
}

Vec2 Node::AnchorPoint() const {
    const Rect area = ParentRect();
    return area.min + area.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void Node::MarkStale() {
    // A stale node has only stale descendants, since Resolve freshens the parent before the child,
    // so the walk can stop here.
    if (!stale) {
        stale = true;
        for (const auto& child : children) {
            child->MarkStale();
        }
    }
}

void Node::Resolve() const {
    if (!stale) {
        return;
    }
    size = ParentRect().Size() * (anchorMax - anchorMin) + sizeDelta;
    const Affine local = Affine::From(LocalPosition(), rotation, scale);
    world = parent ? parent->WorldTransform() * local : local;
    stale = false;
}

} // namespace Velmora

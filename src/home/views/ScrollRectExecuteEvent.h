#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Fields.h"
#include "engine/ui/ScrollView.h"

namespace Velmora {

VELMORA_ENUM(ScrollRectExecuteEvent_Direction, Horizontal = 0, Vertical = 1);

/// A scroll view that lives inside another one scrolling the other way, such as a row of cards inside a vertical
/// page. A drag that starts across its own direction is handed, from its first event to its last, to the enclosing
/// view, so that the page still scrolls under a finger that happens to start on the row. The enclosing view must be
/// one of these too (without a parent of its own it simply scrolls).
class ScrollRectExecuteEvent : public ScrollView {
public:
    using Direction = ScrollRectExecuteEvent_Direction;

    /// The enclosing scroll view's node; empty for an outermost view.
    Handle<Node> parentScrollRectNode;

    /// Sets the enclosing view at run time.
    void Init(Node* parentScroll);
    Direction GetDirection() const { return m_Direction; }
    /// The direction the current drag started in.
    Direction BeginDragDirection() const { return m_BeginDragDirection; }
    ScrollRectExecuteEvent* Parent() const { return m_Parent.Get(); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    VELMORA_FIELDS_AFTER(ScrollView, parentScrollRectNode)

protected:
    void OnCreate() override;

private:
    void FindParent();
    /// The drag belongs to the enclosing view.
    bool HandsOn() const { return m_Parent && m_BeginDragDirection != m_Direction; }

    Handle<ScrollRectExecuteEvent> m_Parent;
    Direction m_Direction = Direction::Vertical;
    Direction m_BeginDragDirection = Direction::Vertical;
};

} // namespace Velmora

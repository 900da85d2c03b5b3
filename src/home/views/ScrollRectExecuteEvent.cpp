/*
 * Decides at the start of a drag whether it runs along this view's own axis or across it, and
 * sends the events either to the base scroll view or to the enclosing view. The choice made in
 * OnBeginDrag stays fixed for the drag events that follow, so one view gets the whole gesture.
 */
#include "home/views/ScrollRectExecuteEvent.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace Velmora {

void ScrollRectExecuteEvent::OnCreate() {
    FindParent();
    m_Direction = horizontal ? Direction::Horizontal : Direction::Vertical;
}

void ScrollRectExecuteEvent::Init(Node* parentScroll) {
    parentScrollRectNode = parentScroll;
    FindParent();
    m_Direction = horizontal ? Direction::Horizontal : Direction::Vertical;
}

void ScrollRectExecuteEvent::FindParent() {
    Node* node = parentScrollRectNode.Get();
    ScrollRectExecuteEvent* parent = node ? node->GetComponent<ScrollRectExecuteEvent>() : nullptr;
    // A view named as its own parent is treated as having none, otherwise handing on an event
    // would call itself without end.
    m_Parent = parent != this ? parent : nullptr;
}

void ScrollRectExecuteEvent::OnBeginDrag(const PointerEvent& event) {
    // A view made in code sets its axes after it was created; the axis it scrolls now is the one that counts.
    m_Direction = horizontal ? Direction::Horizontal : Direction::Vertical;
    // The link is looked up again here in case the parent's component was not there at creation.
    if (!m_Parent && parentScrollRectNode) {
        FindParent();
    }
    if (m_Parent) {
        // A delta of (8, 3) counts as horizontal; a tie such as (4, 4) counts as vertical.
        m_BeginDragDirection =
            std::abs(event.delta.x) > std::abs(event.delta.y) ? Direction::Horizontal : Direction::Vertical;
    } else {
        m_BeginDragDirection = m_Direction;
    }
    if (HandsOn()) {
        m_Parent->OnBeginDrag(event);
    } else {
        ScrollView::OnBeginDrag(event);
    }
}

void ScrollRectExecuteEvent::OnDrag(const PointerEvent& event) {
    if (HandsOn()) {
        m_Parent->OnDrag(event);
    } else {
        ScrollView::OnDrag(event);
    }
}

void ScrollRectExecuteEvent::OnEndDrag(const PointerEvent& event) {
    if (HandsOn()) {
        m_Parent->OnEndDrag(event);
    } else {
        ScrollView::OnEndDrag(event);
    }
}

void ScrollRectExecuteEvent::OnScroll(const PointerEvent& event) {
    if (HandsOn()) {
        m_Parent->OnScroll(event);
    } else {
        ScrollView::OnScroll(event);
    }
}

VELMORA_COMPONENT(ScrollRectExecuteEvent);

} // namespace Velmora

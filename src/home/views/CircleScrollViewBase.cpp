/*
 * Shows long lists with few live nodes: a position is kept for every entry, but an entry has a
 * cell node only while that position is in or near the view, and cells that leave go back to a
 * pool. Init stores the callbacks and does the one-time set-up, ShowList sizes the content and
 * lays the entries out, and scroll events then swap cells in and out through UpdateCheck. One
 * variant gives the first and last entries their own templates and pools, and another eases to
 * whole pages, with icons and arrows. Ranges are tested against the content's current offset, so
 * the content must be moved before cells are placed.
 */
#include "home/views/CircleScrollViewBase.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/config/SoundConfigManager.h"
#include "engine/anim/Tween.h"
#include "engine/assets/Template.h"
#include "engine/scene/Time.h"

namespace Velmora {

// An empty button callback leaves the one from an earlier call in force. The two-argument overload
// clears only the cell callbacks, so the one stored here outlives it.
void CircleScrollViewBase::Init(FillCell callBack, FillCell onClickCallBack, ButtonClick onButtonClickCallBack) {
    if (onButtonClickCallBack) {
        m_FuncOnButtonClickCallBack = std::move(onButtonClickCallBack);
    }
    Init(std::move(callBack), std::move(onClickCallBack));
}

// May be called again to change the callbacks: the old pair is dropped first, so an empty click
// callback leaves none, while the node set-up runs just once.
void CircleScrollViewBase::Init(FillCell callBack, FillCell onClickCallBack) {
    DisposeAll();
    m_FuncCallBackFunc = std::move(callBack);
    if (onClickCallBack) {
        m_FuncOnClickCallBack = std::move(onClickCallBack);
    }
    if (!m_isScrollViewInited) {
        SetUp();
    }
}

// Content and cells get a top-left pivot, so entry 0 sits at offset zero and later lines run to
// negative y or positive x.
void CircleScrollViewBase::SetUp() {
    m_ScrollRect = GetComponent<ScrollView>();
    m_Content = m_ScrollRect ? m_ScrollRect->content.Get() : nullptr;
    if (m_Content) {
        m_Content->SetPivot({0, 1});
        CheckAnchor(*m_Content);
    }
    if (m_CellSceneObject) {
        // The template's own size stands in if no clone can be made below.
        m_CellSize = m_CellSceneObject->Size();
        m_CellSceneObject->SetActive(false);
        // Measures a real clone once it is parented and anchored, then hands it to the pool, where
        // it becomes the first cell to be used.
        if (Node* first = GetPoolsObj()) {
            first->SetPivot({0, 1});
            CheckAnchor(*first);
            first->SetAnchoredPosition(Vec2(0));
            m_CellSize = first->Size();
            SetPoolsObj(first);
        }
    }
    if (m_ScrollRect) {
        m_ScrollRect->horizontal = m_Direction == CircleScrollView_Direction::Horizontal;
        m_ScrollRect->vertical = m_Direction == CircleScrollView_Direction::Vertical;
        // This drops all listeners on the scroll view's event, so others must subscribe after the
        // set-up.
        m_ScrollRect->onValueChanged.Clear();
        m_ScrollRect->onValueChanged.Add(this, [this](Vec2 value) { ScrollRectListener(value); });
        if (m_PointingFirstArrow || m_PointingEndArrow) {
            m_ScrollRect->onValueChanged.Add(this, [this](Vec2 value) { OnDragListener(value); });
        }
    }
    if (m_PointingFirstArrow || m_PointingEndArrow) {
        OnDragListener(Vec2(0));
    }
    m_isScrollViewInited = true;
}

void CircleScrollViewBase::ScrollRectListener(Vec2) {
    UpdateCheck();
}

// Accepts a top-left point anchor or a stretch along the edge where the list starts, and replaces
// anything else with that stretch. Offsets are then measured from the start edge, as CellPosition
// expects.
void CircleScrollViewBase::CheckAnchor(Node& rect) const {
    const auto near = [](Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < 1e-5f && std::abs(a.y - b.y) < 1e-5f; };
    const auto is = [&](Vec2 min, Vec2 max) { return near(rect.AnchorMin(), min) && near(rect.AnchorMax(), max); };
    const bool topLeft = is({0, 1}, {0, 1});
    if (m_Direction == CircleScrollView_Direction::Vertical) {
        if (!topLeft && !is({0, 1}, {1, 1})) {
            rect.SetAnchors({0, 1}, {1, 1});
        }
    } else if (!topLeft && !is({0, 0}, {0, 1})) {
        rect.SetAnchors({0, 0}, {0, 1});
    }
}

// The component's own node counts as the visible window, and IsOutRange measures against the same
// node.
float CircleScrollViewBase::ScrollLength() const {
    const Vec2 size = GetNode().Size();
    return m_Direction == CircleScrollView_Direction::Vertical ? size.y : size.x;
}

float CircleScrollViewBase::ContentLength() const {
    if (!m_Content) {
        return 0;
    }
    const Vec2 size = m_Content->Size();
    return m_Direction == CircleScrollView_Direction::Vertical ? size.y : size.x;
}

Vec2 CircleScrollViewBase::CellPosition(int index) const {
    const int row = std::max(m_Row, 1);
    const float line = static_cast<float>(index / row);
    const float column = static_cast<float>(index % row);
    if (m_Direction == CircleScrollView_Direction::Vertical) {
        return {column * (m_CellSize.x + m_Spacing), -line * (m_CellSize.y + m_Spacing)};
    }
    return {line * (m_CellSize.x + m_Spacing), -column * (m_CellSize.y + m_Spacing)};
}

// Adds the content's offset to get the cell's leading edge relative to the view. With cells 50
// high, nothing extra kept and the content at y 200, a cell at -120 gives 80, over 50, and is out,
// while one at -180 gives 20 and stays. At the far side a cell is out once its edge lies beyond
// the view's length plus the kept cells.
bool CircleScrollViewBase::IsOutRange(Vec2 pos) const {
    const Vec2 content = m_Content ? m_Content->AnchoredPosition() : Vec2(0);
    const Vec2 view = GetNode().Size();
    if (m_Direction == CircleScrollView_Direction::Vertical) {
        const float p = content.y + pos.y;
        return p > m_CellSize.y * static_cast<float>(m_preKeepCellCount + 1) ||
               p < -(view.y + m_CellSize.y * static_cast<float>(m_nextKeepCellCount));
    }
    const float p = content.x + pos.x;
    return p < -m_CellSize.x * static_cast<float>(m_preKeepCellCount + 1) ||
           p > view.x + m_CellSize.x * static_cast<float>(m_nextKeepCellCount);
}

Node* CircleScrollViewBase::GetPoolsObj() {
    return TakeCell(poolsObj, m_CellSceneObject);
}

// Pooled handles that no longer point to a node are thrown away until a live one turns up, and
// only an empty pool leads to a new clone. Returns null when there is no template either, so
// callers must check.
Node* CircleScrollViewBase::TakeCell(std::vector<Handle<Node>>& pool, const Handle<Node>& templ) {
    Node* cell = nullptr;
    while (!pool.empty() && !cell) {
        cell = pool.back().Get();
        pool.pop_back();
    }
    if (!cell && templ) {
        cell = Templates::Clone(*templ, m_Content ? m_Content.Get() : &GetNode());
        if (cell) {
            cell->SetPivot({0, 1});
            cell->SetAnchors({0, 1}, {0, 1});
        }
    }
    if (cell) {
        // Pooled cells pass through here as well as new ones, so a scale or parent changed during
        // earlier use doesn't carry over.
        cell->SetParent(m_Content ? m_Content.Get() : &GetNode());
        cell->SetScale(1);
        cell->SetActive(true);
    }
    return cell;
}

// Null is accepted, so callers can pass an entry's cell without checking that it has one.
void CircleScrollViewBase::SetPoolsObj(Node* cell) {
    if (cell) {
        cell->SetActive(false);
        poolsObj.emplace_back(cell);
    }
}

// std::stoi throws on a name that is not a number, so a cell must be named before it is passed in.
void CircleScrollViewBase::Fill(Node* cell) {
    if (!cell || !m_FuncCallBackFunc) {
        return;
    }
    // The cell's name is its 0-based entry; the owner hears the 1-based index.
    m_FuncCallBackFunc(cell, std::stoi(cell->Name()) + 1);
}

// Lays out num entries and refills each one in range, including those that keep their cell.
// Calling it with the same count therefore refreshes the list where it stands.
void CircleScrollViewBase::ShowList(int num) {
    if (!m_isScrollViewInited) {
        SetUp();
    }
    m_MinIndex = m_MaxIndex = -1;
    // Rounds up so that a part-filled line still gets room: 7 entries with m_Row 3 give (7 + 2) /
    // 3 = 3 lines.
    const int lines = (num + std::max(m_Row, 1) - 1) / std::max(m_Row, 1);
    if (m_Content) {
        const Vec2 size = m_Content->Size();
        const float along = m_Direction == CircleScrollView_Direction::Vertical ? m_CellSize.y : m_CellSize.x;
        // The content is at least as long as the view, even for a short or empty list.
        const float length = std::max((m_Spacing + along) * static_cast<float>(lines), ScrollLength());
        m_Content->SetSize(m_Direction == CircleScrollView_Direction::Vertical ? Vec2(size.x, length)
                                                                               : Vec2(length, size.y));
        // Only a changed count sends the list back to its start. This has to come before the loop
        // below, whose range tests read the content's offset.
        if (num != m_MaxCount) {
            m_Content->SetAnchoredPosition(Vec2(0));
        }
    }
    // Entries below this index keep their present cell. Going from 10 entries to 6 keeps 6 and
    // frees the cells of 6 to 9; going from 6 to 10 keeps 6. The first layout and a clearing list
    // keep none.
    const int kept = !m_IsInited || m_IsClearList ? 0 : std::min(num, m_MaxCount);
    // Surplus cells are freed before the layout loop, so new entries can take them instead of
    // cloning.
    for (size_t index = static_cast<size_t>(kept); index < m_CellInfos.size(); ++index) {
        SetPoolsObj(m_CellInfos[index].cell);
    }
    std::vector<CellInfo> infos(static_cast<size_t>(std::max(num, 0)));
    for (int index = 0; index < num; ++index) {
        CellInfo& info = infos[static_cast<size_t>(index)];
        info.pos = CellPosition(index);
        if (index < kept) {
            info.cell = m_CellInfos[static_cast<size_t>(index)].cell;
        }
        if (IsOutRange(info.pos)) {
            SetPoolsObj(info.cell);
            info.cell = nullptr;
            continue;
        }
        m_MinIndex = m_MinIndex < 0 ? index : m_MinIndex;
        m_MaxIndex = index;
        Node* cell = info.cell ? info.cell.Get() : GetPoolsObj();
        if (cell) {
            cell->SetAnchoredPosition(info.pos);
            cell->SetName(std::to_string(index));
            cell->SetActive(true);
            info.cell = cell;
            Fill(cell);
        }
    }
    // Until this point CellAt and UpdateCell still see the previous layout, so a fill callback
    // that looks up cells during the loop gets the old ones.
    m_CellInfos = std::move(infos);
    m_MaxCount = num;
    m_IsInited = true;
    OnDragListener(Vec2(0));
}

// Entries that stay in range are left alone and not refilled. A cell freed early in the pass can
// serve a later index in the same pass, which is how a list scrolling forward reuses its nodes.
void CircleScrollViewBase::UpdateCheck() {
    for (size_t index = 0; index < m_CellInfos.size(); ++index) {
        CellInfo& info = m_CellInfos[index];
        const bool out = IsOutRange(info.pos);
        if (out && info.cell) {
            SetPoolsObj(info.cell);
            info.cell = nullptr;
        } else if (!out && !info.cell) {
            if (Node* cell = GetPoolsObj()) {
                cell->SetAnchoredPosition(info.pos);
                cell->SetName(std::to_string(index));
                info.cell = cell;
                Fill(cell);
            }
        }
    }
}

// For data that changed while the count did not: cells in range are filled again, and nothing is
// moved or scrolled.
void CircleScrollViewBase::UpdateList() {
    for (const CellInfo& info : m_CellInfos) {
        if (info.cell && !IsOutRange(info.pos)) {
            Fill(info.cell);
        }
    }
}

// The index is 1-based, like the one the fill callback receives, whereas CellAt takes a 0-based
// one. An index outside the list, or an entry without a cell, is ignored.
void CircleScrollViewBase::UpdateCell(int index) {
    if (index >= 1 && index <= static_cast<int>(m_CellInfos.size())) {
        const CellInfo& info = m_CellInfos[static_cast<size_t>(index - 1)];
        if (info.cell && !IsOutRange(info.pos)) {
            Fill(info.cell);
        }
    }
}

Node* CircleScrollViewBase::CellAt(int index) const {
    return index >= 0 && index < static_cast<int>(m_CellInfos.size())
               ? m_CellInfos[static_cast<size_t>(index)].cell.Get()
               : nullptr;
}

// Has no effect until ShowList has run once, so a lock requested earlier must be requested again.
void CircleScrollViewBase::SetCanScroll(bool canScroll) {
    if (m_isScrollViewInited && m_IsInited && m_ScrollRect) {
        m_CanScroll = canScroll;
        m_ScrollRect->SetEnabled(canScroll);
    }
}

void CircleScrollViewBase::ScrollTo(Vec2 point) {
    if (m_Content) {
        m_Content->SetLocalPosition({-point.x, 0});
    }
    // The content was moved directly, so cells are brought up to date here without relying on a
    // scroll event.
    UpdateCheck();
}

// The event's value is ignored and the position is read from the scroll view. When the content is
// less than 10 longer than the view, both arrows are hidden. Otherwise the first arrow shows below
// 0.9 of the way and the end arrow above 0.1, so both show in between.
void CircleScrollViewBase::OnDragListener(Vec2) {
    if (!m_ScrollRect) {
        return;
    }
    const bool vertical = m_Direction == CircleScrollView_Direction::Vertical;
    // Vertical runs from the top, horizontal from the left.
    const float a = vertical ? 1 - m_ScrollRect->VerticalPosition() : m_ScrollRect->HorizontalPosition();
    const auto show = [](const Handle<Node>& arrow, bool shown) {
        if (arrow) {
            arrow->SetActive(shown);
        }
    };
    if (ContentLength() - ScrollLength() < 10) {
        show(m_PointingFirstArrow, false);
        show(m_PointingEndArrow, false);
    } else if (a >= 0.9f) {
        show(m_PointingFirstArrow, false);
        show(m_PointingEndArrow, true);
    } else {
        show(m_PointingFirstArrow, true);
        show(m_PointingEndArrow, a > 0.1f);
    }
}

// With the callback gone Fill does nothing, so a cell shown after this point appears without being
// filled.
void CircleScrollViewBase::DisposeAll() {
    m_FuncCallBackFunc = nullptr;
    m_FuncOnClickCallBack = nullptr;
}

// Reaches only the cells waiting in the pool; those held by entries are not in it.
void CircleScrollViewBase::DisposePools() {
    for (const Handle<Node>& each : poolsObj) {
        if (each) {
            each->Destroy();
        }
    }
    poolsObj.clear();
}

void CircleScrollViewBase::OnDestroy() {
    DisposeAll();
    DisposePools();
}

const Handle<Node>& CircleScrollViewCustomStartEnd::TemplateOf(CellType type) const {
    return type == CellType::StartCell ? m_StartCellTemplate
           : type == CellType::EndCell ? m_EndCellTemplate
                                       : m_CellSceneObject;
}

// Without a template of its own, a kind counts as large as the cell the base measured.
Vec2 CircleScrollViewCustomStartEnd::SizeOf(CellType type) const {
    const Handle<Node>& templ = TemplateOf(type);
    return templ ? templ->Size() : m_CellSize;
}

std::vector<Handle<Node>>& CircleScrollViewCustomStartEnd::PoolOf(CellType type) {
    return type == CellType::StartCell ? poolsCellStart : type == CellType::EndCell ? poolsCellEnd : poolsCellCenter;
}

Node* CircleScrollViewCustomStartEnd::Take(CellType type) {
    return TakeCell(PoolOf(type), TemplateOf(type));
}

// A cell must go back under the kind it was taken as, or a later entry would be shown with the
// wrong template.
void CircleScrollViewCustomStartEnd::Give(CellType type, Node* cell) {
    if (cell) {
        cell->SetActive(false);
        PoolOf(type).emplace_back(cell);
    }
}

// One limit serves all three kinds. With a start cell of 200, middle cells of 50 and one kept
// before, a cell is dropped once its leading edge is more than 250 past the view's start.
bool CircleScrollViewCustomStartEnd::IsOutRange(Vec2 pos) const {
    const Vec2 content = m_Content ? m_Content->AnchoredPosition() : Vec2(0);
    const Vec2 view = GetNode().Size();
    const Vec2 start = SizeOf(CellType::StartCell);
    const Vec2 end = SizeOf(CellType::EndCell);
    const Vec2 middle = SizeOf(CellType::CenterCell);
    if (m_Direction == CircleScrollView_Direction::Vertical) {
        const float p = content.y + pos.y;
        return p > start.y + middle.y * static_cast<float>(m_preKeepCellCount) ||
               p < -(view.y + end.y + middle.y * static_cast<float>(m_nextKeepCellCount));
    }
    const float p = content.x + pos.x;
    return p < -(start.x + middle.x * static_cast<float>(m_preKeepCellCount)) ||
           p > view.x + end.x + middle.x * static_cast<float>(m_nextKeepCellCount);
}

// Brings one entry's cell in line with its position, for both ShowList and UpdateCheck. The
// entry's position and its kind in types must be set first.
void CircleScrollViewCustomStartEnd::Place(size_t index) {
    CellInfo& info = m_CellInfos[index];
    const bool out = IsOutRange(info.pos);
    if (out && info.cell) {
        Give(types[index], info.cell);
        info.cell = nullptr;
    } else if (!out && !info.cell) {
        if (Node* cell = Take(types[index])) {
            cell->SetAnchoredPosition(info.pos);
            cell->SetName(std::to_string(index));
            info.cell = cell;
            Fill(cell);
        }
    }
}

// Fewer than two entries cannot have both a start and an end cell, so such a call leaves the
// present list as it is.
void CircleScrollViewCustomStartEnd::ShowList(int num) {
    if (num < 2) {
        return;
    }
    // The offsets below assume one cell per line.
    m_Row = 1;
    m_IsClearList = true;
    for (const Handle<Node>& templ : {m_StartCellTemplate, m_EndCellTemplate}) {
        if (templ && templ->IsActiveSelf()) {
            templ->SetActive(false);
        }
    }
    // Both values are saved because the base's ShowList(0) sets the count to 0 and can move the
    // content back to its start.
    const int shownBefore = m_MaxCount;
    const Vec2 offsetBefore = m_Content ? m_Content->AnchoredPosition() : Vec2(0);
    // The base gives back its own cells and keeps the set-up; this view lays out its three kinds itself.
    const std::vector<CellInfo> old = std::exchange(m_CellInfos, {});
    // Uses the old kinds, so it must run before types is rebuilt. When a list grows from 5 to 8,
    // entry 4 changes from end cell to middle cell, and its old node must return to the end pool.
    for (size_t index = 0; index < old.size() && index < types.size(); ++index) {
        Give(types[index], old[index].cell);
    }
    // Runs the base set-up if it hasn't happened yet, and leaves an empty list to build on.
    CircleScrollViewBase::ShowList(0);
    const float start = Along(SizeOf(CellType::StartCell));
    const float middle = Along(SizeOf(CellType::CenterCell));
    const float end = Along(SizeOf(CellType::EndCell));
    if (m_Content) {
        // With start 200, middle 50, end 80, spacing 10 and 5 entries this is 200 + 150 + 40 + 80
        // = 470, or the view's length if that is greater.
        const float length =
            std::max(start + static_cast<float>(num - 2) * middle + static_cast<float>(num - 1) * m_Spacing + end,
                     ScrollLength());
        const Vec2 size = m_Content->Size();
        m_Content->SetSize(m_Direction == CircleScrollView_Direction::Vertical ? Vec2(size.x, length)
                                                                               : Vec2(length, size.y));
        // An unchanged count keeps the reader's place. The offset must be restored before Place
        // tests the entries against it.
        m_Content->SetAnchoredPosition(num != shownBefore ? Vec2(0) : offsetBefore);
    }
    m_CellInfos.assign(static_cast<size_t>(num), {});
    types.assign(static_cast<size_t>(num), CellType::CenterCell);
    for (int index = 0; index < num; ++index) {
        CellInfo& info = m_CellInfos[static_cast<size_t>(index)];
        types[static_cast<size_t>(index)] = index == 0         ? CellType::StartCell
                                            : index == num - 1 ? CellType::EndCell
                                                               : CellType::CenterCell;
        // With the same sizes, entry 3 starts at 200 + 100 + 30 = 330 and the last, entry 4, at
        // 390, so its 80 ends exactly at 470.
        const float along =
            index == 0 ? 0 : start + static_cast<float>(index - 1) * middle + static_cast<float>(index) * m_Spacing;
        info.pos = m_Direction == CircleScrollView_Direction::Vertical ? Vec2(0, -along) : Vec2(along, 0);
        Place(static_cast<size_t>(index));
    }
    m_MaxCount = num;
    m_IsInited = true;
}

// A scroll event that arrives while ShowList resizes the content finds m_CellInfos empty, so
// nothing is placed from a half-built layout.
void CircleScrollViewCustomStartEnd::UpdateCheck() {
    for (size_t index = 0; index < m_CellInfos.size() && index < types.size(); ++index) {
        Place(index);
    }
}

// The base call still matters here, since the clone measured during set-up waits in the base's
// pool and not in one of these three.
void CircleScrollViewCustomStartEnd::OnDestroy() {
    CircleScrollViewBase::OnDestroy();
    for (std::vector<Handle<Node>>* pool : {&poolsCellStart, &poolsCellCenter, &poolsCellEnd}) {
        for (const Handle<Node>& each : *pool) {
            if (each) {
                each->Destroy();
            }
        }
        pool->clear();
    }
}

// Returns to the first page and forgets the page callback, so an owner must set that callback
// after this call and before ShowList.
void CircleScrollViewPage::Init(FillCell callBack) {
    m_AllPageCount = 0;
    m_NowIndex = 0;
    m_LastIndex = -1;
    m_TargetPos = 0;
    // Page 0 rests at position 0. ShowList appends the other pages' positions to this one, so Init
    // has to come before each ShowList.
    m_ListPageValue = {0};
    m_NavigationList.clear();
    m_FuncOnClickCallBack = nullptr;
    CircleScrollViewBase::Init(std::move(callBack), nullptr);
}

// Pages are counted from 0 inside and reported from 1.
void CircleScrollViewPage::Func(const PageChanged& callback, int index) {
    if (callback) {
        callback(index + 1);
    }
}

// Gives 0 at the first page and 1 at the last in both directions; SetPosition is its inverse.
float CircleScrollViewPage::Position() const {
    if (!m_ScrollRect) {
        return 0;
    }
    return m_Direction == CircleScrollView_Direction::Vertical ? 1 - m_ScrollRect->VerticalPosition()
                                                               : m_ScrollRect->HorizontalPosition();
}

void CircleScrollViewPage::SetPosition(float value) {
    if (!m_ScrollRect) {
        return;
    }
    if (m_Direction == CircleScrollView_Direction::Vertical) {
        m_ScrollRect->SetVerticalPosition(1 - value);
    } else {
        m_ScrollRect->SetHorizontalPosition(value);
    }
}

void CircleScrollViewPage::ShowList(int num) {
    CircleScrollViewBase::ShowList(num);
    m_NavigationList.clear();
    // This is the number of steps between pages, one less than the pages. Five pages give 4 steps
    // and rest positions 0, 0.25, 0.5, 0.75 and 1; a single page adds none, which avoids dividing
    // by zero.
    m_AllPageCount = m_MaxCount - 1;
    if (m_MaxCount != 0 && m_AllPageCount > 0) {
        for (int page = 1; page <= m_AllPageCount; ++page) {
            m_ListPageValue.push_back(static_cast<float>(page) / static_cast<float>(m_AllPageCount));
        }
    }
    if (m_IsOpenNavIcon && m_ObjNavigation && num >= 2) {
        for (int page = 0; page < num; ++page) {
            const std::string name = "icon" + std::to_string(page);
            // Looked up by name first, so a repeated call reuses the icons already there.
            Node* icon = m_ObjNavigation->Find(name);
            if (!icon) {
                icon = Node::Create(name, m_ObjNavigation);
            }
            auto* image = icon->GetOrAddComponent<SpriteImage>();
            image->sprite = page == 0 ? m_SelectIcon : m_NormalIcon;
            image->raycastTarget = false;
            icon->SetSize(Vec2(m_IconSize));
            icon->SetScale(1);
            // Centres the row of icons on its parent: 4 icons with spacing 30 land at -45, -15, 15
            // and 45.
            icon->SetLocalPosition(
                {m_IconSpacing * (1 - static_cast<float>(num)) * 0.5f + m_IconSpacing * static_cast<float>(page), 0});
            m_NavigationList.emplace_back(image);
        }
    }
    // The owner hears the current page at once, without waiting for a drag or a click.
    Func(m_FuncOnClickCallBack, m_NowIndex);
    if (m_IsShowArrow) {
        if (m_FirstArrowBtn) {
            m_FirstArrowBtn->SetListener({this, &CircleScrollViewPage::ClickFirst});
        }
        if (m_EndArrowBtn) {
            m_EndArrowBtn->SetListener({this, &CircleScrollViewPage::ClickEnd});
        }
        SetArrowState(false);
    }
    // Jumps straight to the page, so OnUpdate has no distance left to ease over.
    SetPosition(m_TargetPos);
}

// With m_IsBigRange the nearest page wins, the lower one on a tie, so one drag can cross several.
// Otherwise a drag of whatever length moves one page in its direction. With five pages, starting
// on page 1 at 0.25 and released at 0.8, the first way gives page 3 and the second page 2.
int CircleScrollViewPage::PageAfterDrag(float position) const {
    const int last = static_cast<int>(m_ListPageValue.size()) - 1;
    if (m_IsBigRange) {
        int nearest = 0;
        for (int page = 1; page <= last; ++page) {
            if (std::abs(m_ListPageValue[page] - position) < std::abs(m_ListPageValue[nearest] - position)) {
                nearest = page;
            }
        }
        return nearest;
    }
    const float current = m_ListPageValue[std::clamp(m_NowIndex, 0, last)];
    const int page = position > current ? m_NowIndex + 1 : position < current ? m_NowIndex - 1 : m_NowIndex;
    // Dragging beyond either end stays on the first or last page.
    return std::clamp(page, 0, last);
}

void CircleScrollViewPage::SettleAfterDrag() {
    if (m_ListPageValue.size() < 2) {
        return;
    }
    m_NowIndex = PageAfterDrag(Position());
    m_TargetPos = m_ListPageValue[static_cast<size_t>(m_NowIndex)];
    // Compares with the page of the last settled drag. Init sets that to -1, so the first drag
    // after it is reported even if it ends on the same page.
    if (m_NowIndex != m_LastIndex) {
        Func(m_FuncOnClickCallBack, m_NowIndex);
    }
    m_LastIndex = m_NowIndex;
    RefreshIcons();
    SetArrowState(true);
}

void CircleScrollViewPage::OnUpdate() {
    if (!m_ScrollRect) {
        return;
    }
    const bool dragging = m_ScrollRect->IsDragging();
    // The release shows as a change between two frames: dragging in the last one, not in this one.
    if (m_WasDragging && !dragging) {
        SettleAfterDrag();
    }
    m_WasDragging = dragging;
    if (!dragging) {
        // Left-over scroll speed would work against the easing below.
        m_ScrollRect->StopMovement();
        const float position = Position();
        // Covers a share of the remaining distance each frame: at speed 8 and a frame of 0.05 s
        // the share is 0.4, taking 0.5 towards 1 to 0.7. The clamp keeps a long frame from
        // overshooting.
        SetPosition(position + (m_TargetPos - position) * std::clamp(Time::Delta() * m_SlideSpeed, 0.0f, 1.0f));
    }
}

// Takes a 1-based page and clamps it into the list. Only the target changes here; OnUpdate does
// the movement. The callback runs even if the page is the current one.
void CircleScrollViewPage::SetToPageIndex(int index) {
    // Keeps a drag that has just ended from being settled in the next OnUpdate and replacing the
    // page chosen here.
    m_WasDragging = false;
    const int last = static_cast<int>(m_ListPageValue.size()) - 1;
    m_NowIndex = std::clamp(index - 1, 0, std::max(last, 0));
    m_TargetPos = m_ListPageValue[static_cast<size_t>(m_NowIndex)];
    RefreshIcons();
    SetArrowState(true);
    Func(m_FuncOnClickCallBack, m_NowIndex);
}

void CircleScrollViewPage::RefreshIcons() {
    for (size_t page = 0; page < m_NavigationList.size(); ++page) {
        if (m_NavigationList[page]) {
            m_NavigationList[page]->sprite = static_cast<int>(page) == m_NowIndex ? m_SelectIcon : m_NormalIcon;
        }
    }
}

void CircleScrollViewPage::SetArrowState(bool withAni) {
    const bool showFirst = m_MaxCount > 1 && m_NowIndex > 0;
    const bool showEnd = m_MaxCount > 1 && m_NowIndex < m_MaxCount - 1;
    for (const auto& [arrow, button, shown] : {std::tuple{m_PointingFirstArrow, m_FirstArrowBtn, showFirst},
                                               std::tuple{m_PointingEndArrow, m_EndArrowBtn, showEnd}}) {
        if (!arrow || !button) {
            continue;
        }
        const float target = shown ? 1.0f : 0.0f;
        // An arrow already in its wanted state is skipped, so its animation isn't replayed on each
        // page change. One caught in mid-tween doesn't match and starts over.
        if (std::abs(arrow->Scale().x - target) < 1e-5f) {
            continue;
        }
        Tweens::Kill(*arrow);
        // The button ignores input while its arrow changes size, and is enabled again when the
        // tween completes.
        button->SetEnabled(false);
        // The completion handler runs after this loop has ended, so it needs its own handle, and
        // it checks that the button still exists by then.
        const Handle<Button> held = button;
        if (withAni || m_MaxCount == 1) {
            // The tween starts from the opposite state, so an arrow grows from 0 or shrinks from 1
            // whatever its scale was.
            arrow->SetScale(1 - target);
            Tweens::Scale(*arrow, target, 0.3f).SetEase(Ease::Linear).OnComplete({this, [held] {
                                                                                      if (held) {
                                                                                          held->SetEnabled(true);
                                                                                      }
                                                                                  }});
        } else {
            arrow->SetScale(target);
            button->SetEnabled(true);
        }
    }
}

// After a click that counts, further ones are ignored for 0.3 seconds, as long as the arrow's
// tween lasts.
void CircleScrollViewPage::ClickFirst() {
    if (!firstCanClick) {
        return;
    }
    SoundConfigManager::PlayAudio("au_common_click");
    firstCanClick = false;
    After(0.3f, {this, [this] { firstCanClick = true; }});
    // m_NowIndex counts from 0 and SetToPageIndex from 1, so passing it unchanged means the page
    // before: on the fourth page it is 3, which selects the third.
    SetToPageIndex(std::max(m_NowIndex, 1));
}

void CircleScrollViewPage::ClickEnd() {
    if (!endCanClick) {
        return;
    }
    SoundConfigManager::PlayAudio("au_common_click");
    endCanClick = false;
    After(0.3f, {this, [this] { endCanClick = true; }});
    // By the same shift, adding 2 means the next page: on the fourth page 3 + 2 selects the fifth,
    // and the last page stays where it is.
    SetToPageIndex(std::min(m_NowIndex + 2, m_MaxCount));
}

VELMORA_COMPONENT(CircleScrollViewBase);
VELMORA_COMPONENT(CircleScrollViewCustomStartEnd);
VELMORA_COMPONENT(CircleScrollViewPage);

} // namespace Velmora

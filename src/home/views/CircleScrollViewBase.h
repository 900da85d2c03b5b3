#pragma once

#include <vector>

#include "engine/core/Enum.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpriteImage.h"

namespace Velmora {

VELMORA_ENUM(CircleScrollView_Direction, Horizontal = 0, Vertical = 1);

/// A long list shown with only as many cells as fit: cells that scroll out of the kept range go back to a pool and
/// come back for cells that scroll in, and the owner fills each cell through a callback with the cell and its
/// 1-based index. Cells are laid out in a grid of `m_Row` lines across the scroll direction. It sits on the node of a
/// ScrollView and drives its content.
class CircleScrollViewBase : public Component {
public:
    CircleScrollView_Direction m_Direction = CircleScrollView_Direction::Vertical;
    int m_Row = 1;
    int m_preKeepCellCount = 0;
    int m_nextKeepCellCount = 0;
    float m_Spacing = 0;
    Handle<Node> m_CellSceneObject;
    bool m_IsShowArrow = false;
    Handle<Node> m_PointingFirstArrow;
    Handle<Node> m_PointingEndArrow;
    VELMORA_FIELDS(m_Direction, m_Row, m_preKeepCellCount, m_nextKeepCellCount, m_Spacing, m_CellSceneObject,
                   m_IsShowArrow, m_PointingFirstArrow, m_PointingEndArrow)

    using FillCell = Action<Node*, int>;
    using ButtonClick = Action<int, bool, Node*>;

    virtual void Init(FillCell callBack) { Init(std::move(callBack), nullptr); }
    /// The click callbacks are kept for the owner's cells; the view itself never calls them.
    virtual void Init(FillCell callBack, FillCell onClickCallBack, ButtonClick onButtonClickCallBack);
    virtual void Init(FillCell callBack, FillCell onClickCallBack);
    /// Top-left or top-stretch anchors for a vertical list, top-left or left-stretch for a horizontal one; anchors
    /// already of an allowed kind stay.
    void CheckAnchor(Node& rect) const;
    virtual void ShowList(int num);
    virtual void UpdateList();
    virtual void UpdateCell(int index);
    void SetCanScroll(bool canScroll);
    void ScrollTo(Vec2 point);
    virtual void OnClickCell(Node*) {}
    void DisposeAll();
    void DisposePools();

    /// The cell shown for an entry (0-based), or null while it is out of range.
    Node* CellAt(int index) const;
    int MaxCount() const { return m_MaxCount; }
    int PooledCount() const { return static_cast<int>(poolsObj.size()); }

protected:
    struct CellInfo {
        Vec2 pos{0};
        Handle<Node> cell;
    };

    void OnDestroy() override;
    virtual bool IsOutRange(Vec2 pos) const;
    virtual void UpdateCheck();
    void ScrollRectListener(Vec2 value);
    virtual void OnDragListener(Vec2 value);
    Vec2 CellPosition(int index) const;
    Node* GetPoolsObj();
    /// The last live cell of `pool`, or a new copy of `templ`, placed under the content and shown.
    Node* TakeCell(std::vector<Handle<Node>>& pool, const Handle<Node>& templ);
    void SetPoolsObj(Node* cell);
    void Fill(Node* cell);
    float ScrollLength() const;
    float ContentLength() const;

    Handle<ScrollView> m_ScrollRect;
    Handle<Node> m_Content;
    Vec2 m_CellSize{0};
    std::vector<CellInfo> m_CellInfos;
    FillCell m_FuncCallBackFunc;
    FillCell m_FuncOnClickCallBack;
    ButtonClick m_FuncOnButtonClickCallBack;
    bool m_isScrollViewInited = false;
    bool m_IsInited = false;
    int m_MaxCount = -1;
    int m_MinIndex = -1;
    int m_MaxIndex = -1;
    bool m_IsClearList = false;
    bool m_CanScroll = true;
    std::vector<Handle<Node>> poolsObj;

private:
    void SetUp();
};

/// One column or row whose first and last cells come from templates of their own; every showing rebuilds its cells.
class CircleScrollViewCustomStartEnd : public CircleScrollViewBase {
public:
    Handle<Node> m_StartCellTemplate;
    Handle<Node> m_EndCellTemplate;
    VELMORA_FIELDS_AFTER(CircleScrollViewBase, m_StartCellTemplate, m_EndCellTemplate)

    /// Nothing for fewer than two entries.
    void ShowList(int num) override;

protected:
    bool IsOutRange(Vec2 pos) const override;
    void UpdateCheck() override;
    void OnDestroy() override;

private:
    enum class CellType { StartCell = 0, CenterCell = 1, EndCell = 2 };

    Node* Take(CellType type);
    const Handle<Node>& TemplateOf(CellType type) const;
    void Give(CellType type, Node* cell);
    Vec2 SizeOf(CellType type) const;
    float Along(Vec2 size) const { return m_Direction == CircleScrollView_Direction::Vertical ? size.y : size.x; }
    void Place(size_t index);

    /// The kind of each entry, beside its place and cell in the base's list.
    std::vector<CellType> types;
    /// Spare cells, one stack per kind.
    std::vector<Handle<Node>> poolsCellStart;
    std::vector<Handle<Node>> poolsCellCenter;
    std::vector<Handle<Node>> poolsCellEnd;
    std::vector<Handle<Node>>& PoolOf(CellType type);
};

/// One cell a page, snapping to pages, with arrow buttons and a row of page icons.
class CircleScrollViewPage : public CircleScrollViewBase {
public:
    bool m_IsBigRange = false;
    bool m_IsOpenNavIcon = false;
    float m_IconSize = 20;
    float m_IconSpacing = 5;
    Handle<Node> m_ObjNavigation;
    SpriteRef m_SelectIcon;
    SpriteRef m_NormalIcon;
    Handle<Button> m_FirstArrowBtn;
    Handle<Button> m_EndArrowBtn;
    VELMORA_FIELDS_AFTER(CircleScrollViewBase, m_IsBigRange, m_IsOpenNavIcon, m_IconSize, m_IconSpacing,
                         m_ObjNavigation, m_SelectIcon, m_NormalIcon, m_FirstArrowBtn, m_EndArrowBtn)

    using PageChanged = Action<int>;

    /// Also forgets the page-changed callback and goes back to the first page.
    void Init(FillCell callBack) override;
    void ShowList(int num) override;
    /// 1-based.
    void SetToPageIndex(int index);
    /// Hears the 1-based page shown: once when a list is shown, after each move to a page, and when a drag ends on a
    /// page other than the last one it ended on. Set it after `Init`, which forgets it.
    void SetPageChanged(PageChanged onPageChanged) { m_FuncOnClickCallBack = std::move(onPageChanged); }
    int NowIndex() const { return m_NowIndex; }
    float TargetPos() const { return m_TargetPos; }
    const std::vector<float>& PageValues() const { return m_ListPageValue; }
    /// Where a drag that ends at `position` settles.
    int PageAfterDrag(float position) const;

protected:
    void OnUpdate() override;
    void OnDragListener(Vec2) override {}

private:
    float Position() const;
    void SetPosition(float value);
    void SettleAfterDrag();
    void RefreshIcons();
    void SetArrowState(bool withAni);
    void ClickFirst();
    void ClickEnd();
    /// Tells `callback`, when there is one, about page `index` (0-based) as its 1-based number.
    static void Func(const PageChanged& callback, int index);

    /// The page-changed callback, in place of the cell click callback, which a paged view never keeps.
    PageChanged m_FuncOnClickCallBack;
    int m_AllPageCount = 0;
    int m_NowIndex = 0;
    int m_LastIndex = -1;
    bool m_WasDragging = false;
    float m_TargetPos = 0;
    float m_SlideSpeed = 20;
    std::vector<float> m_ListPageValue{0};
    std::vector<Handle<SpriteImage>> m_NavigationList;
    bool firstCanClick = true;
    bool endCanClick = true;
};

} // namespace Velmora

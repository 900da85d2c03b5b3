#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/host/Input.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "home/views/CommonTipMgr.h"
#include "ui/data/TvUIBaseData.h"
#include "ui/window/IGuideUI.h"
#include "ui/window/MaskUICtrl.h"

namespace Velmora {

class FlyCoinBar;
class FlyDiamondBar;
class FlyExpBar;
class FlyStarBar;
class GameCtrl;
class UIWindowBase;

/// The window manager: one for the run, made from its "TvUIManager" template and kept across scenes. It opens every
/// window by id from its pooled template into one of seven layers, decides which windows an opening one closes,
/// covers or waits for, drives each through the steps of UIWindowBase, orders all canvases, places the black mask,
/// answers the back key, and recycles or destroys a window once it has closed.
///
/// Loading a template holds an input lock, which a template that cannot be made gives back; closing an id whose
/// window is still loading cancels that open.
class TvUIMgr : public Component {
public:
    Handle<Node> commonItemPoint;
    Handle<Node> windowRootPoint;
    Handle<Node> commonMiddlePoint;
    Handle<Node> firstPopupViewRootPoint;
    Handle<Node> navigationRootPoint;
    Handle<Node> secondStandStillRootPoint;
    Handle<Node> secondPopupRootPoint;
    Handle<Node> confirmRootPoint;
    Handle<Canvas> confirmCanvas;
    Handle<Node> flyItemLayer;
    Handle<Canvas> flyItemCanvas;
    Handle<Node> commonTipRootPoint;
    Handle<Canvas> commonTipCanvas;
    Handle<Node> guideRootPoint;
    Handle<Canvas> guideCanvas;
    /// The template's outermost root.
    Handle<Node> globalRootPoint;
    Handle<MaskUICtrl> maskUICtrl;
    /// Where collected items gather.
    Handle<Node> collectTrf;
    VELMORA_FIELDS(commonItemPoint, windowRootPoint, commonMiddlePoint, firstPopupViewRootPoint, navigationRootPoint,
                   secondStandStillRootPoint, secondPopupRootPoint, confirmRootPoint, confirmCanvas, flyItemLayer,
                   flyItemCanvas, commonTipRootPoint, commonTipCanvas, guideRootPoint, guideCanvas, globalRootPoint,
                   maskUICtrl, collectTrf)

    /// Null until the template has arrived.
    static TvUIMgr* Instance();

    // The named roots of the template.
    Node* CommonItemPoint() const { return commonItemPoint; }
    Node* CommonMiddlePoint() const { return commonMiddlePoint; }
    Node* NavigationRootPoint() const { return navigationRootPoint; }
    Node* CollectionPoint() const { return collectTrf; }
    Node* FlyItemLayer() const { return flyItemLayer; }
    Node* CommonTipRootPoint() const { return commonTipRootPoint; }
    /// Asks the pool for the template once; `ready` runs when the manager is set up (at once if it is).
    static void Init(Action<> ready = nullptr);

    // Opening and closing.
    void ShowView(GameViewConfigEnum viewID, std::any data = {});
    /// Opens by a row of the caller's own, for a window that has no id: the row names its template.
    /// A template name given opens the window from that template instead of the one the row names.
    void ShowView(const std::shared_ptr<TvUIBaseData>& record, std::any data = {}, std::string_view templateName = {});
    /// Opens the window from the template of that name rather than the one its id names: the one way to open a
    /// window whose id has no template address, for the preview and the tests of such a window.
    void ShowView(GameViewConfigEnum viewID, std::any data, std::string_view templateName);
    /// Runs `finish` at once when no window of that id is open; cancels an open of that id still loading.
    void Close(GameViewConfigEnum viewID, Action<> finish = nullptr);
    void CloseView(GameViewConfigEnum viewID, Action<> finish = nullptr) { Close(viewID, std::move(finish)); }
    void Close(UIWindowBase* window, Action<> finish);
    void CloseImmediately(GameViewConfigEnum viewID);

    // Queries.
    UIWindowBase* GetTargetUICtrl(GameViewConfigEnum viewID) const { return GetViewActiveByID(viewID); }
    UIWindowBase* GetViewActiveByID(GameViewConfigEnum viewID) const;
    bool GetViewIsTop(GameViewConfigEnum viewID) const;
    /// The topmost window that is not `exclude`, leaving out closing ones and navigation windows.
    UIWindowBase* GetTopShowView(const UIWindowBase* exclude) const;
    UIWindowBase* GetWindowView() const { return windowView; }
    /// Active windows from the top down.
    std::vector<UIWindowBase*> GetAllView() const;
    /// Every window in a layer, active or closing, from the bottom up: the full-screen window, then the layers.
    std::vector<UIWindowBase*> WindowsBottomToTop() const;
    /// Whether an open of that id waits for its template.
    bool IsLoading(GameViewConfigEnum viewID) const;
    GameViewConfigEnum CurrentViewID() const { return currentViewID; }
    GameViewConfigEnum LastViewID() const { return lastViewID; }

    // Layers and their passes.
    Node* LayerRoot(ViewType layer) const;
    int GetCanvasOrder(const TvUIBaseData& record) const;
    void RefreshAllCanvas();
    int GetMostCanvas() const;
    void RefreshMaskLayer();
    // The layers are ordered as a whole by RefreshAllCanvas; these leave them as they are.
    void RefreshWindowCanvas(int /*order*/) {}
    void RefreshfirstPopupCanvas(int /*order*/) {}
    void RefreshNavegationCanvas(int /*order*/) {}
    void RefreshMostCanvas(int /*order*/) {}
    void RefreshCleanThemeState();
    /// Each window but the navigation bar deals with the banner as its row says.
    void RefreshBannerState();
    void AndroidBackEvent();
    /// Zooms the aquarium behind the windows in while a level is played, and back out; its fish take no taps while
    /// zoomed in.
    void ScaleCommonBg(bool scaleBig);
    /// Blurs the aquarium behind the windows while the black mask is up, and sharpens it when the mask goes.
    void BlurCommonBg(bool blur);

    // The debug view of what takes taps (TvUIMgrHotArea.cpp), shown while the debug panel's switch is on.
    static inline bool showHotArea = false;
    /// Two frames on, marks every tappable graphic under each button of the object.
    void SetSceneObjectAboutHotArea(Node* object, bool common);
    /// Marks the node when it takes taps, after marking its children.
    void TouchAreaAddImage(Node* rect);
    /// Whether the node carries a graphic that takes taps.
    static bool TestHotAreaForTarget(const Node* rect);
    /// Lays the marker over the node, once.
    static void AddHotAreaShow(Node* rect);
    static void AddHotAreaShow(const std::vector<Node*>& rects);
    void RefreshCommonItemHotArea() {}

    // The guide window: one, outside the stacks, loaded on the first request and kept.
    void ShowGuide(std::any data);
    void ShowGuideOnlyBlockLayer();
    /// Loads the guide window when it is not there, else runs the requests waiting for it.
    void CheckGuideUI();
    void CloseGuide(GuideFinishResultType finishResult);
    IGuideUI* GuideUI() const { return guideComponent ? guideUI : nullptr; }
    bool IsLoadingGuide() const { return isLoadingGuide; }

    // The fly bars of open windows (TvUIMgrFlyBars.cpp): the latest of each kind is where flights go by default.
    /// The logic root, which the manager hands to every fly bar it registers.
    void SetCtrl(GameCtrl* ctrl) { gameCtrl = ctrl; }
    /// The coin, experience and diamond bars of a window whose row names them; one coin and one diamond bar a window.
    void AddFlyItemBar(UIWindowBase* window);
    /// Its bars of the kinds its row names, as its close begins.
    void RemoveFlyItemBar(UIWindowBase* window);
    /// The manager keeps nothing for a middle bar, so there is nothing to set up.
    void InitCommonItemMiddleUI(Node* /*bar*/) {}
    FlyCoinBar* GetLatestFlyCoinBar() const;
    FlyDiamondBar* GetLatestFlyDiamondBar() const;
    FlyExpBar* GetLatestFlyExpBar() const;
    /// Always null: no window lists a star bar.
    FlyStarBar* GetLatestFlyStarBar() const;
    void SetFlyItemBarCanvasOrder();
    /// A window opening or closing leaves the floating tips open and hides the reward tip at once.
    void HideTipsForWindow(CommonTipHideType why);

    void LockNavigationViewsButton();
    void UnlockNavigationViewsButton();
    static void LockAllButton(UIWindowBase* window);
    static void UnLockAllButton(UIWindowBase* window);
    /// Puts a node under the record's layer root with its pose reset.
    void SetViewParent(Node* rect, const TvUIBaseData& record) const;
    /// Destroys every other top-level "TvUIManager", such as one left by an earlier start.
    void CleanOtherUIRoot();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    using List = std::vector<Handle<UIWindowBase>>;

    /// An open waiting for its template.
    struct Loading {
        GameViewConfigEnum viewID;
        std::shared_ptr<TvUIBaseData> record;
        std::any data;
        std::uint64_t serial = 0;
        std::shared_ptr<Input::Lock> lock;
    };

    // TvUIMgr.cpp: opening and closing.
    /// Tells analytics a window was shown (its decision step) or asked to close.
    void ReportShown(GameViewConfigEnum viewID, bool shown) const;
    void Arrived(std::uint64_t serial, Node* made);
    void LoadFailed(std::uint64_t serial);
    std::optional<Loading> TakeLoading(std::uint64_t serial);
    void SetUp(UIWindowBase& window, const std::shared_ptr<TvUIBaseData>& record, const std::any& data);
    void Decide(UIWindowBase& window);
    bool ClosesOnOpen(ViewType opening, ViewType top) const;
    void CloseFor(UIWindowBase& window);
    void Cover(UIWindowBase* top, Action<> then);
    void Show(UIWindowBase& window);
    void Reveal(UIWindowBase& window);
    void BeginClose(UIWindowBase& window);
    void PlayClose(UIWindowBase& window, Action<> requestFinish);
    void FinishRequest(ViewType closedLayer, Action<> finish);
    void CloseList(List& list, const UIWindowBase* keep);
    void RemoveDead();
    void KeepOrDestroy(UIWindowBase& window);
    void ReactivateTop();
    void StartWaiting();
    bool AnyClosing() const;
    static void ViewRefresh(const UIWindowBase* window);

    // TvUIMgrGuide.cpp.
    void GuideArrived(Node* made);
    void GuideFailed();
    void ShowGuideSuccessAction();

    // TvUIMgrLayers.cpp.
    List* ListOf(ViewType layer);
    const List* ListOf(ViewType layer) const;

    Handle<UIWindowBase> windowView;
    GameCtrl* gameCtrl = nullptr;
    std::vector<Handle<FlyCoinBar>> flyCoinBars;
    std::vector<Handle<FlyDiamondBar>> flyDiamondBars;
    std::vector<Handle<FlyExpBar>> flyExpBars;
    std::vector<Handle<FlyStarBar>> flyStarBars;
    Handle<UIWindowBase> lastWindowView;
    List firstPopupViews;
    List navigationViews;
    List secondStandStillViews;
    List secondPopupViews;
    List confirmTipViews;
    std::vector<Loading> loading;
    Handle<Component> guideComponent;
    IGuideUI* guideUI = nullptr;
    std::vector<std::function<void(IGuideUI*)>> showGuideActions;
    bool isLoadingGuide = false;
    std::shared_ptr<Input::Lock> guideLock;
    std::uint64_t loadSerial = 0;
    GameViewConfigEnum currentViewID = GameViewConfigEnum::None;
    GameViewConfigEnum lastViewID = GameViewConfigEnum::None;
    bool inited = false;
};

} // namespace Velmora

/*
 * Creates tips from pooled templates, shows them for a time and gives them back. CommonTipMgr asks
 * the pool for a node, calls Init on its tip, sets its sorting order and hands it to a callback
 * that shows it. The tip then runs itself: it opens, counts down in OnUpdate, closes, and calls
 * back into OnDestroyTip, which drops it from the lists and recycles it. CommonTipArrowUI first
 * sizes and places itself over a frame. When no tip can be made, the finish actions still run, so
 * callers are not left waiting.
 */
#include "home/views/CommonTipMgr.h"

#include <algorithm>

#include "assets/AAConst.h"
#include "assets/pool/AASceneObjectPool.h"
#include "data/config/TextConfigManager.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Time.h"
#include "engine/ui/Layout.h"
#include "ui/anim/UIItemAnimator.h"
#include "ui/window/TvUIMgr.h"
#include "utils/Debugger.h"
#include "utils/scene/TextLengthTool.h"

namespace Velmora {

namespace {

struct Current {
    Handle<CommonTipMgr> manager;
};

void Call(const Action<>& action) {
    if (action) {
        action();
    }
}

} // namespace

// Clears what an earlier use left behind, since a recycled tip can come back from the pool. It has
// to run before ShowTip, which stores the new actions.
void CommonTipUI::Init(Action<CommonTipUI*> onDestroy) {
    openAnimEndAction = nullptr;
    closeAnimEndAction = nullptr;
    onDestroySelf = std::move(onDestroy);
    isClosing = false;
    delayCloseTime = NOT_COUNTING;
}

void CommonTipUI::ShowTip(const std::string& info, float durationTime, Action<> openFinishAction,
                          Action<> closeFinishAction) {
    openAnimEndAction = std::move(openFinishAction);
    closeAnimEndAction = std::move(closeFinishAction);
    if (tipText) {
        // The template's size is read once. Reading it on every show would start from a size
        // already reduced: after a long text brought 30 down to 20, the next short one would be
        // fitted from 20.
        if (templateFontSize <= 0) {
            templateFontSize = tipText->fontSize;
        }
        // One line in every language: the bubble's size stays, the text comes down until it fits.
        tipText->fontSize = static_cast<float>(TextLengthTool::Instance().GetTextScale(
            info, static_cast<int>(templateFontSize), tipText->GetNode().Size().x));
        tipText->SetText(info);
    }
    if (tipAnim) {
        tipAnim->PlayOpenAnim({this, [this, durationTime] { Opened(durationTime); }});
    } else {
        Opened(durationTime);
    }
}

// Runs when the opening animation ends, or at once without one, so durationTime counts only the
// time the tip stands open.
void CommonTipUI::Opened(float durationTime) {
    Call(openAnimEndAction);
    isClosing = false;
    delayCloseTime = durationTime;
}

// The check comes before the subtraction, so closing happens one update after the time runs out. A
// duration of 0.5 with frames of 0.2 goes to 0.3, 0.1 and -0.1, and the fourth update closes the
// tip.
void CommonTipUI::OnUpdate() {
    if (!isClosing && delayCloseTime < 0) {
        delayCloseTime = NOT_COUNTING;
        CloseTip();
    } else if (delayCloseTime != NOT_COUNTING) {
        delayCloseTime -= Time::Delta();
    }
}

// A call made while the tip is closing is ignored along with its action. Otherwise an action given
// here replaces the one from ShowTip, and an empty one leaves that in place.
void CommonTipUI::CloseTip(Action<> closeFinishAction) {
    if (isClosing) {
        return;
    }
    isClosing = true;
    if (closeFinishAction) {
        closeAnimEndAction = std::move(closeFinishAction);
    }
    const auto closed = [this] {
        isClosing = false;
        // Emptied before it is called, so it runs once per closing. The hand-back comes last
        // because the manager recycles the tip's node there.
        Call(std::exchange(closeAnimEndAction, nullptr));
        DelayDestroy();
    };
    if (tipAnim) {
        tipAnim->PlayCloseAnim({this, closed});
    } else {
        closed();
    }
}

void CommonTipUI::DelayDestroy() {
    if (onDestroySelf) {
        onDestroySelf(this);
    }
}

void CommonTipUI::SetSortingOrder(int layer) {
    if (canvas) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = layer;
    }
}

// Uses the window manager's common tip point as the parent; without a manager the parent is null
// and the tip stays where it is.
void CommonTipArrowUI::ShowTip(const std::string& info, float durationTime, Action<> openFinishAction,
                               Action<> closeFinishAction) {
    TvUIMgr* ui = TvUIMgr::Instance();
    ShowTip(info, CommonTipArrowPositionType::TopMiddle, ui ? ui->commonTipRootPoint.Get() : nullptr, GetSortingOrder(),
            durationTime, std::move(openFinishAction), std::move(closeFinishAction));
}

void CommonTipArrowUI::ShowTip(const std::string& info, CommonTipArrowPositionType positionType, Node* parent,
                               int layer, float durationTime, Action<> openFinishAction, Action<> closeFinishAction) {
    StartRoutine(Arrange(info, positionType, parent, layer, durationTime, std::move(openFinishAction),
                         std::move(closeFinishAction)));
}

// Sizes the text, waits for the end of the frame, then fits the tip's height, places the arrow and
// opens. The text and actions are taken by value and the parent as a handle, because all of them
// are used after the wait.
Routine CommonTipArrowUI::Arrange(std::string info, CommonTipArrowPositionType positionType, Handle<Node> parent,
                                  int layer, float durationTime, Action<> openFinishAction,
                                  Action<> closeFinishAction) {
    if (tipText) {
        tipText->SetText(info);
        tipText->GetNode().SetSize(tipText->PreferredSize());
    }
    // Hidden during the wait, so the tip is not seen at its old size and place.
    if (canvasGroup) {
        canvasGroup->alpha = 0;
    }
    co_await EndOfFrame();
    Node& tip = GetNode();
    if (tipText) {
        tip.SetSize({tip.Size().x, tipText->GetNode().Size().y + TIP_INTERVAL_HEIGHT});
    }
    if (canvasGroup) {
        canvasGroup->alpha = 1;
    }
    if (arrowPoint) {
        // Indexed by position type: the first three entries put the arrow on the lower edge and
        // the last three on the upper one, each at 0.8, 0.5 and 0.2 of the width. Index 0 gives
        // {0.8, 0} with the arrow flipped, and index 4 gives {0.5, 1} unflipped.
        static constexpr Vec2 anchors[] = {{0.8f, 0}, {0.5f, 0}, {0.2f, 0}, {0.8f, 1}, {0.5f, 1}, {0.2f, 1}};
        const int index = static_cast<int>(positionType);
        if (index >= 0 && index < 6) {
            // The arrow turns over on the lower edge of a tip above its point.
            arrowPoint->SetScale(Vec2(1, index < 3 ? -1.0f : 1.0f));
            arrowPoint->SetAnchors(anchors[index], anchors[index]);
            arrowPoint->SetSizeDelta(Vec2(0));
            arrowPoint->SetAnchoredPosition(Vec2(0));
        }
    }
    // A parent that was null, or was destroyed during the wait, leaves the tip under its present
    // one.
    if (parent) {
        tip.SetParent(parent);
        tip.SetLocalPosition(Vec2(0));
        if (arrowPoint) {
            // Shifts the tip so that its arrow, not its centre, lands on the parent's origin. The
            // scale turns the tip's own units into the parent's: an arrow at (0, -50) in a tip of
            // scale 0.5 moves the tip to (0, 25).
            tip.SetLocalPosition(-tip.ToLocal(arrowPoint->WorldPosition()) * tip.Scale());
        }
    }
    SetSortingOrder(layer);
    // The base class is named on purpose: this class's own overload with these arguments would
    // start Arrange again without end.
    CommonTipUI::ShowTip(info, durationTime, std::move(openFinishAction), std::move(closeFinishAction));
}

// Null until a manager has been created and after it is destroyed.
CommonTipMgr* CommonTipMgr::Instance() {
    return PerRun<Current>().manager.Get();
}

void CommonTipMgr::OnCreate() {
    PerRun<Current>().manager = this;
}

void CommonTipMgr::OnDestroy() {
    // Clears the entry only when it is still this manager, so one created later stays registered.
    if (PerRun<Current>().manager.Get() == this) {
        PerRun<Current>().manager = nullptr;
    }
}

// Several types share one template. A type not listed gives an empty name, which CreateCommonTip
// answers with a null tip.
std::string CommonTipMgr::TemplateOf(CommonTipType tipType) {
    switch (tipType) {
    case CommonTipType::Normal: return "CommonTipUI";
    case CommonTipType::ArrowTip: return "CommonTipArrowUI";
    case CommonTipType::LevelUp:
    case CommonTipType::FirstWin:
    case CommonTipType::NewRecord:
    case CommonTipType::BetTimesChanged: return "CommonTipLevelUpItem";
    case CommonTipType::CollectionGuide:
    case CommonTipType::DailyChallengeGuide: return "CommonTipCollection";
    default: return {};
    }
}

// Answers through callBack, which must be set because it is called without a check. The answer is
// a ready tip, or null when the type has no template, the template has no address or no tip could
// be made.
void CommonTipMgr::CreateCommonTip(CommonTipType tipType, Action<CommonTipUI*> callBack) {
    const std::string name = TemplateOf(tipType);
    if (name.empty()) {
        Debugger::LogDError("common tip show error 000000 !!!");
    }
    // Puts the new tip above the live ones. With a base of 100 and tips at 100 and 101 it gets
    // 102. The order is fixed at the request, not when the node arrives.
    int order = CurrentSortingOrder;
    for (const Handle<CommonTipUI>& each : allCommonTips) {
        if (each) {
            order = std::max(order, each->GetSortingOrder() + 1);
        }
    }
    const std::string address = name.empty() ? std::string() : AAConst::GetUIAddress(name);
    if (address.empty()) {
        callBack(nullptr);
        return;
    }
    // Shared by both pool callbacks. Whichever answers first takes the action out, so the failure
    // callback finds it empty if the tip was already answered.
    auto answered = std::make_shared<Action<CommonTipUI*>>(std::move(callBack));
    AASceneObjectPool::GetSceneObject(address,
                                      {this,
                                       [this, order, answered, tipType](Node* made) {
                                           CommonTipUI* tip = made ? made->GetComponent<CommonTipUI>() : nullptr;
                                           if (!tip) {
                                               // A node without a tip component goes straight back
                                               // to the pool.
                                               if (made) {
                                                   AASceneObjectPool::RecycleSceneObject(made);
                                               }
                                               std::exchange(*answered, nullptr)(nullptr);
                                               return;
                                           }
                                           made->SetParent(&GetNode());
                                           made->SetLocalPosition(Vec2(0));
                                           made->SetRotation(0);
                                           made->SetScale(1);
                                           made->SetActive(true);
                                           allCommonTips.emplace_back(tip);
                                           // Guides are in both lists: this one lets a window
                                           // change close them alone, the other covers them when
                                           // everything is hidden.
                                           if (IsWindowGuide(tipType)) {
                                               windowGuides.emplace_back(tip);
                                           }
                                           // Must come before the answer below: the callback calls
                                           // ShowTip, and a later Init would wipe the actions it
                                           // stored.
                                           tip->Init({this, [this](CommonTipUI* closed) { OnDestroyTip(closed); }});
                                           tip->SetSortingOrder(order);
                                           std::exchange(*answered, nullptr)(tip);
                                       }},
                                      // A template that cannot be made answers too, so the waiting actions still run.
                                      {this, [answered] {
                                           if (Action<CommonTipUI*> call = std::exchange(*answered, nullptr)) {
                                               call(nullptr);
                                           }
                                       }});
}

// Drops the tip and any dead handles from both lists before recycling, so neither list keeps a tip
// that is waiting in the pool.
void CommonTipMgr::OnDestroyTip(CommonTipUI* tip) {
    const auto gone = [tip](const Handle<CommonTipUI>& each) { return !each || each.Get() == tip; };
    std::erase_if(allCommonTips, gone);
    std::erase_if(windowGuides, gone);
    AASceneObjectPool::RecycleSceneObject(&tip->GetNode());
}

void CommonTipMgr::ShowTip(CommonTipType tipType, const std::string& info, Action<> finishAction) {
    CreateCommonTip(tipType, {this, [info, finishAction](CommonTipUI* tip) {
                                  if (!tip) {
                                      Debugger::LogDError("common tip show error 333333333 !!!");
                                      Call(finishAction);
                                      return;
                                  }
                                  tip->ShowTip(info, finishAction);
                              }});
}

// The captures are copies because the node may arrive after this call has returned. Without a tip
// the open action runs first and then the close action, in the order a shown tip would run them.
void CommonTipMgr::ShowTip(CommonTipType tipType, const std::string& info, Vec2 position, float durationTime,
                           Action<> openFinishAction, Action<> closeFinishAction) {
    CreateCommonTip(tipType, {this, [=](CommonTipUI* tip) {
                                  if (!tip) {
                                      Debugger::LogDError("common tip show error 4444444 !!!");
                                      Call(openFinishAction);
                                      Call(closeFinishAction);
                                      return;
                                  }
                                  tip->GetNode().SetWorldPosition(position);
                                  tip->ShowTip(info, durationTime, openFinishAction, closeFinishAction);
                              }});
}

void CommonTipMgr::ShowArrowTip(const std::string& info, CommonTipArrowPositionType positionType, Node* parent,
                                int layer, float durationTime, Action<> openFinishAction, Action<> closeFinishAction) {
    // Held as a handle, so a parent destroyed before the tip arrives reads as null.
    const Handle<Node> under = parent;
    CreateCommonTip(CommonTipType::ArrowTip, {this, [=](CommonTipUI* tip) {
                                                  // Null both when no tip was made and when the
                                                  // template carries a tip of another class.
                                                  auto* arrow = dynamic_cast<CommonTipArrowUI*>(tip);
                                                  if (!arrow) {
                                                      Debugger::LogDError("common arrow tip show error 4444444 !!!");
                                                      Call(openFinishAction);
                                                      Call(closeFinishAction);
                                                      return;
                                                  }
                                                  arrow->ShowTip(info, positionType, under, layer, durationTime,
                                                                 openFinishAction, closeFinishAction);
                                              }});
}

void CommonTipMgr::ShowTipByKey(CommonTipType tipType, const std::string& key, Action<> finishAction) {
    ShowTip(tipType, TextConfigManager::Instance().GetText(key), std::move(finishAction));
}

// Opening or closing a window closes only the window guides; the other hide types close every tip.
void CommonTipMgr::HideTip(CommonTipHideType hideType) {
    const bool windowChange = hideType == CommonTipHideType::CloseView || hideType == CommonTipHideType::OpenView;
    std::vector<Handle<CommonTipUI>>& closing = windowChange ? windowGuides : allCommonTips;
    std::erase_if(closing, [](const Handle<CommonTipUI>& each) { return !each; });
    // Loops over a copy, because a tip without a closing animation finishes inside CloseTip and
    // OnDestroyTip then erases it from the very list being walked.
    for (const Handle<CommonTipUI>& each : std::vector(closing)) {
        if (each) {
            each->CloseTip();
        }
    }
}

// Puts all live tips on the same layer, whatever their order among themselves was. After a call
// with 50, three live tips are all at 50 and the next one created gets 51.
void CommonTipMgr::SetCanvasSortingOrder(int layer) {
    CurrentSortingOrder = layer;
    for (const Handle<CommonTipUI>& each : allCommonTips) {
        if (each) {
            each->SetSortingOrder(layer);
        }
    }
}

VELMORA_COMPONENT(CommonTipUI);
VELMORA_COMPONENT(CommonTipArrowUI);
VELMORA_COMPONENT(CommonTipMgr);

} // namespace Velmora

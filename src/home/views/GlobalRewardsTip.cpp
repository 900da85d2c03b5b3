/*
 * Shows one tip panel beside a given point, filled with either reward slots or text. ShowRewards
 * and ShowTextContent switch on the matching layer and start a layout routine, which fills the
 * labels, waits a frame, sizes the panel, places it and only then opens it. Both keep that routine
 * in the same handle, so a new request stops a layout that is still waiting. Once the tip is open,
 * OnUpdate hides it on a touch or when its stay has run out.
 */
#include "home/views/GlobalRewardsTip.h"

#include <algorithm>
#include <cmath>

#include "assets/pool/AASceneObjectPool.h"
#include "engine/core/PerRun.h"
#include "engine/host/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "ui/window/UIUtil.h"

namespace Velmora {

namespace {

struct Current {
    Handle<GlobalRewardsTip> tip;
};

constexpr float DESIGN_ASPECT = 750.0f / 1334.0f;

} // namespace

void GlobalRewardTipItem::SetItemData(const CommonRewardItemData& itemData) {
    // Set even when no icon is requested, so a picture still loading for the slot's earlier item
    // is not put in here afterwards.
    shownItem = itemData.ID;
    if (iconImage && !itemData.config.IconName.empty()) {
        const int wanted = itemData.ID;
        AASceneObjectPool::GetObjectByKey<SpriteRef>(itemData.config.IconName,
                                                     {this, [this, wanted](SpriteRef sprite, std::string) {
                                                          // A slot filled again meanwhile keeps its new picture.
                                                          if (iconImage && sprite && shownItem == wanted) {
                                                              iconImage->sprite = sprite;
                                                          }
                                                      }});
    }
    if (countText) {
        countText->SetActive(itemData.Count != 1);
        countText->SetText(itemData.Count == 1 ? std::string() : std::to_string(itemData.Count));
    }
}

GlobalRewardsTip* GlobalRewardsTip::Instance() {
    return PerRun<Current>().tip.Get();
}

void GlobalRewardsTip::OnCreate() {
    PerRun<Current>().tip = this;
    // Read before any layout resizes the panel, since later sizes are worked out from these; a
    // width of 0 means not read yet.
    if (parentLayer && parentBgOriginalWidth == 0) {
        parentBgOriginalWidth = parentLayer->Size().x;
        parentBgOriginalHeight = parentLayer->Size().y;
    }
    const Vec2 window = Screen::Viewport().Size();
    const float aspect = window.y > 0 ? window.x / window.y : DESIGN_ASPECT;
    // A window wider than the design shape gets more room: at 1000 by 1000 the width is about 1334
    // and the limits are about 611 either side. A narrower one keeps 750, which gives 319.
    const float width = aspect > DESIGN_ASPECT ? aspect * 750 / DESIGN_ASPECT : 750;
    // The tip keeps clear of the screen's edges by about a window frame's width, so that over a window it stays
    // within the window's panel.
    mostRightPos = width * 0.5f - kEdgeMargin;
    mostLeftPos = -width * 0.5f + kEdgeMargin;
    showTime = 0;
    // Hidden without animation, because ShowTip ignores an animated hide while isShowInView is
    // still false.
    ShowTip(false, false);
    isShowInView = false;
}

void GlobalRewardsTip::OnDestroy() {
    // Cleared only if it still names this tip, so destroying an older tip does not unregister a
    // newer one.
    if (PerRun<Current>().tip.Get() == this) {
        PerRun<Current>().tip = nullptr;
    }
}

void GlobalRewardsTip::OnUpdate() {
    if (!isShowInView) {
        return;
    }
    // Any touch anywhere hides it at once.
    if (Input::PointerWentDownThisFrame()) {
        ShowTip(false, false);
        return;
    }
    showTime += Time::Delta();
    if (showTime > curStayTime) {
        ShowTip(false, true);
    }
}

void GlobalRewardsTip::ShowTip(bool isShow, bool withAni) {
    if (!isShowInView && !isShow && withAni) {
        return;
    }
    isShowInView = isShow;
    if (isShow) {
        // Showing a tip that is already open starts its stay again.
        showTime = 0;
    }
    if (!animator) {
        // Nothing would lift the group's fade, so it is set here.
        if (cgContent) {
            cgContent->alpha = isShow ? 1.0f : 0.0f;
        }
        if (parentLayer) {
            parentLayer->SetActive(isShow);
        }
        return;
    }
    if (!withAni) {
        animator->Play("Hide");
    } else {
        animator->Play(isShow ? "Open" : "Close");
    }
}

void GlobalRewardsTip::SetCanvasOrder(int order) {
    if (canvas) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = order;
    }
}

void GlobalRewardsTip::ShowRewards(Vec2 targetWorldPos, const std::vector<CommonRewardItemData>& itemDatas,
                                   const std::string& title, float tipBottomPos) {
    // Kept in a field because UpdatePanelPos needs it a frame later, when the layout routine
    // resumes.
    tipInBottomPos = tipBottomPos;
    updateTextRoutine.Stop();
    if (rewardItemLayer) {
        rewardItemLayer->SetActive(true);
    }
    if (textContentLayer) {
        textContentLayer->SetActive(false);
    }
    curStayTime = STAY_TIME;
    updateTextRoutine = StartRoutine(LayOutRewards(targetWorldPos, itemDatas, title));
}

void GlobalRewardsTip::ShowTextContent(Vec2 targetWorldPos, const std::string& strContent, const std::string& title,
                                       float tipBottomPos, float stayTime) {
    tipInBottomPos = tipBottomPos;
    updateTextRoutine.Stop();
    if (rewardItemLayer) {
        rewardItemLayer->SetActive(false);
    }
    if (textContentLayer) {
        textContentLayer->SetActive(true);
    }
    curStayTime = stayTime;
    updateTextRoutine = StartRoutine(LayOutText(targetWorldPos, strContent, title));
}

// Fits the title's node to its text and returns that size. A hidden title gives zero, which the
// layouts read as no room needed, so they must set the title's active state first.
Vec2 GlobalRewardsTip::MeasureTitle() {
    if (!titleText || !titleText->GetNode().IsActiveSelf()) {
        return Vec2(0);
    }
    const Vec2 size = titleText->PreferredSize();
    titleText->GetNode().SetSize(size);
    return size;
}

Routine GlobalRewardsTip::LayOutRewards(Vec2 target, std::vector<CommonRewardItemData> items, std::string title) {
    int count = 0;
    for (size_t index = 0; index < itemsInView.size(); ++index) {
        if (!itemsInView[index]) {
            continue;
        }
        // Items beyond the slots or beyond MAX_ITEM_COUNT are not shown, and count holds the slots
        // filled rather than the items passed.
        const bool has = index < items.size() && static_cast<int>(index) < MAX_ITEM_COUNT;
        itemsInView[index]->SetActive(has);
        if (has) {
            itemsInView[index]->SetItemData(items[index]);
            ++count;
        }
    }
    if (titleText) {
        titleText->SetActive(!title.empty());
        // Undoes the size that MeasureTitle gave the node for an earlier title.
        titleText->GetNode().SetSize({750, 10});
        titleText->SetText(title);
    }
    co_await NextFrame();
    // The panel as built has room for three slots and loses one slot's width for each unused one.
    // With a built width of 400 and slots of 120, one item gives 160; a title 200 wide then raises
    // it to 280.
    float width = parentBgOriginalWidth - widthOfTipItem * static_cast<float>(MAX_ITEM_COUNT - count);
    const Vec2 titleSize = MeasureTitle();
    if (titleSize.y > 0) {
        width = std::max(width, titleSize.x + 80);
    }
    if (contentLayer) {
        contentLayer->SetSize({contentLayer->Size().x, titleSize.y + parentBgOriginalHeight - 50});
    }
    if (parentLayer) {
        parentLayer->SetSize({width, titleSize.y + parentBgOriginalHeight});
    }
    // Placing needs the panel's final size, so it follows the sizing, and opening comes last so
    // that the panel is not seen moving.
    UpdatePanelPos(target);
    ShowTip(true, true);
}

Routine GlobalRewardsTip::LayOutText(Vec2 target, std::string content, std::string title) {
    if (descriptionText) {
        descriptionText->SetText(content);
    }
    if (titleText) {
        titleText->SetActive(!title.empty());
        titleText->GetNode().SetSize({750, 10});
        titleText->SetText(title);
    }
    co_await NextFrame();
    // The bubble is sized to its text: one line while that fits, else lines of the widest width the bubble allows.
    const float widest = std::min(kMaxTextWidth, mostRightPos - mostLeftPos - 2 * kTextPadding.x);
    Vec2 text(0);
    if (descriptionText) {
        descriptionText->wrap = true;
        // Measured in a box tall enough that a shrinking style keeps its size; a little room keeps it there after.
        descriptionText->GetNode().SetSize({widest, 1000});
        const Rect lines = descriptionText->TextBounds();
        // Bounds of 100.2 by 30.5 become 105 by 35: rounded up, plus 4, with the width held to the
        // widest line.
        text = {std::min(std::ceil(lines.Width()) + 4, widest), std::ceil(lines.Height()) + 4};
        descriptionText->GetNode().SetSize(text);
    }
    const Vec2 titleSize = MeasureTitle();
    const float titleRoom = titleSize.y > 0 ? titleSize.y + kTitleGap : 0;
    // A text of 105 by 35 without a title makes a bubble of 153 by 53.
    const float width = std::max(text.x, titleSize.x) + 2 * kTextPadding.x;
    const float height = text.y + 2 * kTextPadding.y + titleRoom;
    if (contentLayer) {
        // The content keeps its margin from the bottom edge; the text sits in the middle of what is under the title.
        const float bottom = contentLayer->OffsetMin().y;
        contentLayer->SetSize({contentLayer->Size().x, height - titleRoom - 2 * bottom});
    }
    if (parentLayer) {
        parentLayer->SetSize({width, height});
    }
    UpdatePanelPos(target);
    ShowTip(true, true);
}

void GlobalRewardsTip::UpdatePanelPos(Vec2 targetWorldPos) {
    if (arrowTop) {
        arrowTop->SetActive(false);
    }
    if (arrowBottom) {
        arrowBottom->SetActive(false);
    }
    GetNode().SetWorldPosition(targetWorldPos);
    // The panel's near edge keeps the distance from the point that the panel as built has, whatever its height now.
    const float height = parentLayer ? parentLayer->Size().y : parentBgOriginalHeight;
    // Half of any growth is added because the panel grows from its middle. With a built height of
    // 200 and 260 now, the offset goes from 110 to 140, and the near edge stays 10 from the point.
    float offset = offsetToTargetInV + (height - parentBgOriginalHeight) / 2;
    // A point under the threshold gets the panel on the positive side with the bottom arrow; a
    // point at or above it gets the negated offset and the top arrow.
    if (targetWorldPos.y < tipInBottomPos) {
        if (arrowBottom) {
            arrowBottom->SetActive(true);
        }
    } else {
        if (arrowTop) {
            arrowTop->SetActive(true);
        }
        offset = -offset;
    }
    // Read after the node has moved to the target, in the parent's coordinates, which the left and
    // right limits are compared with.
    const float x = GetNode().LocalPosition().x;
    const float w = parentLayer ? parentLayer->Size().x : 0;
    float shift = 0;
    // At x 300 with a width of 200 the right edge is at 400; against a limit of 319 the shift is
    // -81. The arrow layer gets the opposite, 81, so the arrow stays at the point.
    if (x + w / 2 > mostRightPos) {
        shift = mostRightPos - (x + w / 2);
    } else if (x - w / 2 < mostLeftPos) {
        shift = mostLeftPos - (x - w / 2);
    }
    if (parentLayer) {
        parentLayer->SetLocalPosition({shift, offset});
    }
    if (arrowLayer) {
        arrowLayer->SetLocalPosition({-shift, 0});
    }
}

VELMORA_COMPONENT(GlobalRewardTipItem);
VELMORA_COMPONENT(GlobalRewardsTip);

} // namespace Velmora

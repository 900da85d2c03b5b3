#include "home/views/GlobalRewardsTip.h"

#include <algorithm>

#include "assets/pool/AASceneObjectPool.h"
#include "engine/core/PerRun.h"
#include "engine/host/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "ui/window/UIUtil.h"
#include "utils/Debugger.h"

namespace Velmora {

namespace {

struct Current {
    Handle<GlobalRewardsTip> tip;
};

constexpr float DESIGN_ASPECT = 750.0f / 1334.0f;

} // namespace

void GlobalRewardTipItem::SetItemData(const CommonRewardItemData& itemData) {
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
    if (parentLayer && parentBgOriginalWidth == 0) {
        parentBgOriginalWidth = parentLayer->Size().x;
        parentBgOriginalHeight = parentLayer->Size().y;
    }
    const Vec2 window = Screen::Viewport().Size();
    const float aspect = window.y > 0 ? window.x / window.y : DESIGN_ASPECT;
    const float width = aspect > DESIGN_ASPECT ? aspect * 750 / DESIGN_ASPECT : 750;
    // The tip keeps clear of the screen's edges by about a window frame's width, so that over a window it stays
    // within the window's panel.
    mostRightPos = width * 0.5f - kEdgeMargin;
    mostLeftPos = -width * 0.5f + kEdgeMargin;
    showTime = 0;
    ShowTip(false, false);
    isShowInView = false;
}

void GlobalRewardsTip::OnDestroy() {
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
        const bool has = index < items.size() && static_cast<int>(index) < MAX_ITEM_COUNT;
        itemsInView[index]->SetActive(has);
        if (has) {
            itemsInView[index]->SetItemData(items[index]);
            ++count;
        }
    }
    if (titleText) {
        titleText->SetActive(!title.empty());
        titleText->GetNode().SetSize({750, 10});
        titleText->SetText(title);
    }
    co_await NextFrame();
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
    UpdatePanelPos(target);
    ShowTip(true, true);
}

Routine GlobalRewardsTip::LayOutText(Vec2 target, std::string content, std::string title) {
    if (descriptionText) {
        descriptionText->SetText(content);
        descriptionText->wrap = false;
    }
    if (titleText) {
        titleText->SetActive(!title.empty());
        titleText->GetNode().SetSize({750, 10});
        titleText->SetText(title);
    }
    co_await NextFrame();
    const Vec2 preferred = descriptionText ? descriptionText->PreferredSize() : Vec2(0);
    Debugger::LogDFormat("before size: <{0}, {1}>", preferred.x, preferred.y);
    // About two lines of the text.
    float width = preferred.x * 0.5f + 50;
    const Vec2 titleSize = MeasureTitle();
    if (titleSize.y > 0) {
        width = std::max(width, titleSize.x + 50);
    }
    if (contentLayer) {
        contentLayer->SetSize(
            {contentLayer->Size().x, titleSize.y + parentBgOriginalHeight - (titleSize.y != 0 ? 50.0f : 0.0f)});
    }
    if (parentLayer) {
        parentLayer->SetSize(
            {width + parentBgOriginalWidth - MAX_ITEM_COUNT * widthOfTipItem, titleSize.y + parentBgOriginalHeight});
    }
    if (descriptionText) {
        descriptionText->wrap = true;
        descriptionText->GetNode().SetSize({width, 80});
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
    float offset = offsetToTargetInV;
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
    const float x = GetNode().LocalPosition().x;
    const float w = parentLayer ? parentLayer->Size().x : 0;
    float shift = 0;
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

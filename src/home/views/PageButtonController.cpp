/*
 * Builds and drives a page selector with two arrows and either dots or a number label. Both set-up
 * paths go through Clean, which drops the old dots and stores the callback, index and page count,
 * and then draw through Refresh. A click on an arrow goes to SetIndex, which clamps the index,
 * updates the arrows and asks Refresh to consult the owner's callback before redrawing the dots or
 * label. The index counts from 0 inside and from 1 on the label.
 */
#include "home/views/PageButtonController.h"

#include <algorithm>

#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "engine/assets/Template.h"

namespace Velmora {

void PagePointController::SetChooseState(bool show) {
    if (point) {
        point->color = show ? showColor : waitColor;
    }
}

// Six pages still get dots; seven or more get the label.
void PageButtonController::Init(int pointNumber, int beginIndex, ClickCallback callback) {
    if (pointNumber < 7) {
        InitUsePoint(pointNumber, beginIndex, std::move(callback));
    } else {
        InitUseText(pointNumber, beginIndex, std::move(callback));
    }
}

// Resets what an earlier set-up left, so Init can be called again with another page count or mode.
// It must run before the dots are built and before Refresh, as both read the state stored here.
void PageButtonController::Clean(int pointNumber, int beginIndex, ClickCallback callback, bool label) {
    if (numberLabel) {
        numberLabel->SetText({});
    }
    for (auto each = allPoint.rbegin(); each != allPoint.rend(); ++each) {
        if (*each) {
            (*each)->GetNode().Destroy();
        }
    }
    allPoint.clear();
    if (lButton) {
        lButton->SetListener({this, &PageButtonController::ClickLeft});
    }
    if (rButton) {
        rButton->SetListener({this, &PageButtonController::ClickRight});
    }
    clickCallback = std::move(callback);
    currentIndex = beginIndex;
    allPointNumber = pointNumber;
    showLabel = label;
}

void PageButtonController::InitUsePoint(int pointNumber, int beginIndex, ClickCallback callback) {
    Clean(pointNumber, beginIndex, std::move(callback), false);
    // Arrows and dots are laid out around the node's centre. With 3 pages the width is 40 * 3 + 62
    // * 2 = 244, the arrows sit at -91 and 91, and the dots at -40, 0 and 40.
    const float width = pointSize * static_cast<float>(pointNumber) + buttonSize * 2;
    GetNode().SetSize({width, GetNode().Size().y});
    if (lButton) {
        lButton->GetNode().SetLocalPosition({-width / 2 + buttonSize / 2, lButton->GetNode().LocalPosition().y});
    }
    if (rButton) {
        rButton->GetNode().SetLocalPosition({width / 2 - buttonSize / 2, rButton->GetNode().LocalPosition().y});
    }
    for (int index = 0; pointTemplate && index < pointNumber; ++index) {
        Node* dot = Templates::Clone(*pointTemplate, &GetNode());
        if (!dot) {
            continue;
        }
        dot->SetName(std::to_string(index));
        dot->SetActive(true);
        dot->SetScale(1);
        dot->SetRotation(0);
        dot->SetLocalPosition({-width / 2 + buttonSize + pointSize * static_cast<float>(index) + pointSize / 2,
                               pointTemplate->LocalPosition().y});
        auto* point = dot->GetOrAddComponent<PagePointController>();
        point->SetChooseState(index == currentIndex);
        allPoint.emplace_back(point);
    }
    Refresh(false);
}

void PageButtonController::InitUseText(int pointNumber, int beginIndex, ClickCallback callback) {
    Clean(pointNumber, beginIndex, std::move(callback), true);
    // The width is fixed at 272 here, because the label does not grow by a slot for every page as
    // the dots do.
    GetNode().SetSize({buttonSize * 2 + 148, GetNode().Size().y});
    Refresh(false);
}

// With needCallback set, a callback that returns false, or no callback at all, ends the call
// before the dots or label are redrawn. Set-up passes false, so the owner is not called for the
// first page.
void PageButtonController::Refresh(bool needCallback) {
    if (needCallback && !(clickCallback && clickCallback(currentIndex))) {
        return;
    }
    if (!showLabel) {
        for (size_t index = 0; index < allPoint.size(); ++index) {
            if (allPoint[index]) {
                allPoint[index]->SetChooseState(static_cast<int>(index) == currentIndex);
            }
        }
        if (numberLabel) {
            numberLabel->SetText({});
        }
    } else if (numberLabel) {
        numberLabel->SetText(TextConfigManager::Instance().GetText(
            "Pages_Numbers", {std::to_string(currentIndex + 1), std::to_string(allPointNumber)}));
    }
}

void PageButtonController::SetIndex(int index, bool needCallback) {
    const int last = allPointNumber - 1;
    // Keeps the index in range: with 5 pages, 7 becomes 4 and -1 becomes 0. The inner max covers
    // zero pages, where last is -1 and the result must still be 0.
    const int next = std::min(std::max(index, 0), std::max(last, 0));
    // Switches an arrow's look and its touch area together, so a closed side also stops taking
    // touches through that area.
    const auto side = [this](const Handle<SpriteImage>& bg, const Handle<TransparentButton>& area, bool open) {
        if (bg) {
            bg->sprite = open ? NormalSprite : LineSprite;
        }
        if (area) {
            area->raycastTarget = open;
        }
    };
    if (next == 0) {
        side(lButtonBg, lButtonArea, false);
        side(rButtonBg, rButtonArea, true);
    } else {
        side(lButtonBg, lButtonArea, true);
        // On the last page the right side closes: with 3 pages, index 2 is not below last, which
        // is 2.
        side(rButtonBg, rButtonArea, next < last);
    }
    // Stored before Refresh, which passes currentIndex to the callback and draws from it.
    currentIndex = next;
    Refresh(needCallback);
}

// Enables or disables both buttons as a whole, apart from the open or closed sides that SetIndex
// keeps on the areas.
void PageButtonController::SetButtonState(bool buttonState) {
    if (lButton) {
        lButton->SetEnabled(buttonState);
    }
    if (rButton) {
        rButton->SetEnabled(buttonState);
    }
}

void PageButtonController::ClickLeft() {
    SoundConfigManager::PlayAudio("au_common_click");
    SetIndex(currentIndex - 1, true);
}

void PageButtonController::ClickRight() {
    SoundConfigManager::PlayAudio("au_common_click");
    SetIndex(currentIndex + 1, true);
}

VELMORA_COMPONENT(PagePointController);
VELMORA_COMPONENT(PageButtonController);

} // namespace Velmora

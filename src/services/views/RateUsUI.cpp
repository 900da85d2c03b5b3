/*
 * Fills the rating window from its record and funnels both buttons into CloseView, which reports
 * how the window closed. The rate button differs from the close button only in what it does first:
 * it marks the close as rated and opens the store address.
 */
#include "services/views/RateUsUI.h"

#include <utility>

#include "data/config/SoundConfigManager.h"
#include "ui/controller/GameViewController.h"

namespace Velmora {

void RateUsStars::Init(Action<float> action) {
    clickAction = std::move(action);
    constexpr size_t kStars = 5;
    for (size_t i = 0; i < starList.size() && i < kStars; ++i) {
        RateUsStar* each = starList[i].Get();
        if (each && each->button) {
            each->button->Init({this, [this, each] { OnStarClicked(each); }});
        }
    }
}

void RateUsUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    // The record may come shared or by value. A null shared pointer fails both casts and ends in
    // the default record, as foreign data does.
    if (const auto* shared = std::any_cast<std::shared_ptr<RateUsUIData>>(&data); shared && *shared) {
        uiData = **shared;
    } else if (const auto* plain = std::any_cast<RateUsUIData>(&data)) {
        uiData = *plain;
    } else {
        uiData = {};
    }
    closeType = RateUsCloseType::close;
    reported = false;
    if (CloseBtn) {
        CloseBtn->Init({this, [this] { CloseView(); }});
    }
    if (rateusBtn) {
        rateusBtn->Init({this, &RateUsUI::OnRateUsClicked}, false);
    }
    if (stars) {
        stars->Init(nullptr);
    }
}

void RateUsUI::OnRateUsClicked() {
    if (GetCurrentButtonLockState()) {
        return;
    }
    SoundConfigManager::PlayAudio("au_common_click");
    // Must be set before CloseView, which reports this value.
    closeType = RateUsCloseType::rate;
    // Only a whole http or https address, handed over as one argument.
    GameViewController::OpenWebAddress(uiData.RateUsUrl);
    CloseView();
}

void RateUsUI::CloseView() {
    // A tap on close while the window already closes reports nothing more.
    if (uiData.CloseAction && !std::exchange(reported, true)) {
        // Calling a copy keeps the callable alive even if the callback leads to uiData being
        // overwritten.
        const Action<RateUsCloseType, int> report = uiData.CloseAction;
        report(closeType, 0);
    }
    UIWindowBase::CloseView();
}

VELMORA_COMPONENT(RateUsStar);
VELMORA_COMPONENT(RateUsStars);
VELMORA_COMPONENT(RateUsUI);

} // namespace Velmora

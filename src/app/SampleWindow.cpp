/*
 * Runs a window through an endless cycle: a tap closes it, the end of the closing clip hides it
 * and starts a wait, and the wait opens it again. The open flag is false from the tap until the
 * reopening, so taps in between do nothing.
 */
#include "app/SampleWindow.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "home/views/FlyItemMgr.h"

namespace Velmora {

void SampleWindow::ClickClose() {
    if (!open || !window) {
        return;
    }
    open = false;
    Log::Info("[SampleWindow]: closing");
    window->Play("Close").Then({this, &SampleWindow::Closed});
}

void SampleWindow::OnStart() {
    if (coinBar) {
        coinBar->SetCount(coins);
    }
}

void SampleWindow::ClickCollect() {
    FlyItemMgr* flights = FlyItemMgr::Instance();
    // Checking open keeps a second tap during the closing clip from paying the reward again.
    if (open && flights && coinBar && collectButton) {
        const int amount = reward;
        // The total grows at once, from 2450 to 2700 with the default reward, while the bar shows
        // it when the first coin lands.
        coins += amount;
        flights->FlyCoins(collectButton, coinBar->TargetIconPoint(),
                          {this,
                           [this, amount](int arrived, int total) {
                               if (arrived == 1 && coinBar) {
                                   coinBar->SetCount(coins);
                               }
                               if (coinBar) {
                                   coinBar->OnHit(arrived, total, amount);
                               }
                           }},
                          0, std::min(amount, 10), amount, 1);
    }
    // The window closes even when no coins could fly.
    ClickClose();
}

void SampleWindow::Closed() {
    if (window) {
        window->GetNode().SetActive(false);
    }
    After(reopenAfter, {this, &SampleWindow::Reopen});
}

void SampleWindow::Reopen() {
    if (!window) {
        return;
    }
    // The node must be active again before its clip is played.
    window->GetNode().SetActive(true);
    window->Play("Open");
    open = true;
}

VELMORA_COMPONENT(SampleWindow);

} // namespace Velmora

/*
 * Puts up a floating tip after a delay that runs on the window manager's timer. The anchor is
 * looked up when the timer fires, not when the tip is asked for, so windows that opened or closed
 * in the meantime count.
 */
#include "aquarium/views/TankFullTip.h"

#include "data/config/TextConfigManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "home/views/GlobalRewardsTip.h"
#include "home/views/HomeUI.h"
#include "ui/data/GameViewConfigEnum.h"
#include "ui/window/TvUIMgr.h"

namespace Velmora {

namespace {

constexpr float kDelay = 1;
constexpr float kStay = 5;
/// How far above the album button's centre the tip points, in its own units.
constexpr float kAboveAlbum = 50;

void ShowTankFullTip() {
    GlobalRewardsTip* tip = GlobalRewardsTip::Instance();
    TvUIMgr* manager = TvUIMgr::Instance();
    if (!tip || !manager) {
        return;
    }
    const auto* home = dynamic_cast<const HomeUI*>(manager->GetViewActiveByID(GameViewConfigEnum::HomeUI));
    const Node* album = home ? home->AlbumButtonTransform() : nullptr;
    // Without an active home window or its album button the tip still shows, at the window
    // manager's own position.
    const Vec2 at = album ? album->ToWorld({0, kAboveAlbum}) : manager->GetNode().WorldPosition();
    tip->ShowTextContent(at, TextConfigManager::Instance().GetText("ball_tank_full_tip"), {}, 0, kStay);
}

} // namespace

void ShowTankFullTipLater() {
    if (TvUIMgr* manager = TvUIMgr::Instance()) {
        manager->After(kDelay, {manager, [] { ShowTankFullTip(); }});
    }
}

} // namespace Velmora

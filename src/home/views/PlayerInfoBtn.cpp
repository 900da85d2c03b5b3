/*
 * Puts a name and an avatar picture on a button, either handed in through SetInfo or, when
 * following the player, pulled from the game logic on each update. SetInfo records what it was
 * given, and OnUpdate calls it again only when those records differ from the player's current
 * data.
 */
#include "home/views/PlayerInfoBtn.h"

#include "economy/logic/ItemHelper.h"
#include "engine/text/Label.h"
#include "engine/ui/SpriteImage.h"
#include "play/GameCtrl.h"
#include "ui/window/UIUtil.h"

namespace Velmora {

void PlayerInfoBtn::SetInfo(const std::string& name, int headId) {
    shownName = name;
    shownHead = headId;
    if (nickName) {
        nickName->SetText(name);
    }
    if (!headIcon) {
        return;
    }
    const ItemConfig row = ItemConfigMgr::GetItemConfig(headId);
    // A row that carries another ID than the one asked for counts as not found, and the icon turns
    // red as it does for an empty icon name.
    if (row.ID != headId || row.IconName.empty()) {
        headIcon->color = Color{1, 0, 0, 1};
        return;
    }
    headIcon->color = Color::White();
    Handle<SpriteImage> icon = headIcon;
    UIUtil::SetSpriteByKey(headIcon.Get(), row.IconName, {this, [icon] {
                                                              if (icon && !icon->sprite) {
                                                                  icon->color = Color{1, 0, 0, 1};
                                                              }
                                                          }});
}

void PlayerInfoBtn::OnUpdate() {
    GameCtrl* logic = followPlayer ? GameCtrl::Instance() : nullptr;
    if (!logic) {
        return;
    }
    const int head = logic->GetUserHeadID();
    // The name is compared only when there is a label to show it.
    if (head != shownHead || (nickName && logic->GetUserNickName() != shownName)) {
        SetInfo(logic->GetUserNickName(), head);
    }
}

VELMORA_COMPONENT(PlayerInfoBtn);

} // namespace Velmora

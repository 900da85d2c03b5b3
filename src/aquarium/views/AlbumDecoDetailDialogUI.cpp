/*
 * Fills the decoration window from the int id it is handed and closes it on a click. The row comes
 * from the aquarium store; without a game, a store, an int or a row the fill stops early and
 * leaves the name, text and picture as they were.
 */
#include "aquarium/views/AlbumDecoDetailDialogUI.h"

#include "aquarium/logic/AquariumController.h"
#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteImage.h"
#include "play/GameCtrl.h"
#include "ui/window/UIUtil.h"

namespace Velmora {

void AlbumDecoDetailDialogUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    // The listener is bound on the first fill alone, since a window can be filled again.
    if (!bound && closeBtn) {
        bound = true;
        closeBtn->SetListener({this, &AlbumDecoDetailDialogUI::OnClickClose});
    }
    const int* decoId = std::any_cast<int>(&data);
    GameCtrl* game = GameCtrl::Instance();
    const AquariumController* store = game ? game->Aquarium() : nullptr;
    const DecoConfig* deco = store && decoId ? store->GetDecoConfig(*decoId) : nullptr;
    if (!deco) {
        return;
    }
    const TextConfigManager& texts = TextConfigManager::Instance();
    if (nameTxt) {
        nameTxt->SetText(texts.GetText(deco->Des));
    }
    if (descTxt) {
        descTxt->SetText(texts.GetText(deco->DescKey));
    }
    if (decoImg) {
        UIUtil::SetSpriteByKey(decoImg.Get(), deco->Thumbnail);
        // The table holds a percentage, so 80 draws the picture at 0.8; zero or less means full
        // size.
        const float scale = deco->AlbumImageScale > 0 ? static_cast<float>(deco->AlbumImageScale) * 0.01f : 1.0f;
        decoImg->GetNode().SetScale({scale, scale});
    }
}

void AlbumDecoDetailDialogUI::OnClickClose() {
    if (GetCurrentButtonLockState() || IsClosing()) {
        return;
    }
    SoundConfigManager::PlayAudio("au_common_click");
    CloseView();
}

VELMORA_COMPONENT(AlbumDecoDetailDialogUI);

} // namespace Velmora

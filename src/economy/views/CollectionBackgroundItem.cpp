/*
 * Fills one background cell from a record fetched by id and passes a press on an owned background
 * to the callback given at Init. Init stores the callbacks, draws the owned or the locked look and
 * ends a spin left from earlier use. RefreshChooseState fetches the record again but redraws only
 * the in-use mark. A press is judged by the record fetched last.
 */
#include "economy/views/CollectionBackgroundItem.h"

#include "data/config/TextConfigManager.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteImage.h"
#include "ui/ViewNodes.h"
#include "ui/window/UIUtil.h"

namespace Velmora {

void CollectionBackgroundItem::Init(int id, Callback<BackgroundData(int)> getter,
                                    Action<CollectionBackgroundItem*> onUse, ShowCommonTip showTip) {
    backgroundId = id;
    getBackgroundDataById = std::move(getter);
    onUseAction = std::move(onUse);
    showCommonTip = std::move(showTip);
    backgroundData = getBackgroundDataById ? std::optional(getBackgroundDataById(backgroundId)) : std::nullopt;
    if (backgroundData) {
        if (const std::optional<BackgroundSourceConfig>& row = backgroundData->configData) {
            UIUtil::SetSpriteByKey(picture.Get(), row->BgSmallName);
            UIUtil::SetSpriteByKey(blurPicture.Get(), row->BgBlurName);
            if (titleText) {
                titleText->SetText(TextConfigManager::Instance().GetText(row->BgTitle));
            }
            if (unlockLevelText) {
                unlockLevelText->SetText(
                    TextConfigManager::Instance().GetText("Collection_Tips_Unlock", {std::to_string(row->UnlockLv)}));
            }
        }
        Show(inUseNode, backgroundData->IsUsing);
        const bool owned = backgroundData->IsOwn;
        Show(pictureGroup, owned);
        Show(lockGroup, !owned);
        if (chooseBtn) {
            chooseBtn->GetNode().SetActive(owned);
        }
        StopLoading();
    }
    // Init may run again on the same cell. The listener is bound once and reads the members, so a
    // later Init needs no new binding.
    if (chooseBtn && !bound) {
        chooseBtn->SetListener({this, &CollectionBackgroundItem::OnClick});
        bound = true;
    }
}

void CollectionBackgroundItem::RefreshChooseState() {
    if (getBackgroundDataById) {
        backgroundData = getBackgroundDataById(backgroundId);
        Show(inUseNode, backgroundData->IsUsing);
    }
}

void CollectionBackgroundItem::StartLoading() {
    // A spin already running is kept, so a repeated call neither restarts nor stacks it.
    if (loading.IsActive() || !loadingImage) {
        return;
    }
    loadingImage->SetRotation(0);
    Show(loadingGroup, true);
    // Each loop is one full turn at constant speed, so jumping back to the start angle does not
    // show. It turns until StopLoading kills it.
    loading = Tweens::RotateBy(*loadingImage, -360, LOADING_LOCALROTATE_DURATION)
                  .SetEase(Ease::Linear)
                  .SetLoops(-1, LoopType::Restart);
}

void CollectionBackgroundItem::StopLoading() {
    loading.Kill(true);
    loading = {};
    Show(loadingGroup, false);
}

void CollectionBackgroundItem::LockAllButton() {
    if (chooseBtn) {
        chooseBtn->interactable = false;
    }
}

void CollectionBackgroundItem::UnlockAllButton() {
    if (chooseBtn) {
        chooseBtn->interactable = true;
    }
}

void CollectionBackgroundItem::OnClick() {
    if (backgroundData && backgroundData->IsOwn && onUseAction) {
        onUseAction(this);
    }
}

VELMORA_COMPONENT(CollectionBackgroundItem);

} // namespace Velmora

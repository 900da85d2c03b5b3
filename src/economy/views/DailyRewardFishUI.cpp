/*
 * Fills the fish window from a shared record and, on the claim tap, passes the fish id to the
 * record's callback. InitExternalData resets the state on each opening, and ClickClaim relies on
 * the record and the flag it leaves behind.
 */
#include "economy/views/DailyRewardFishUI.h"

#include "data/config/ConfigManager.h"
#include "data/config/SoundConfigManager.h"
#include "data/config/TextConfigManager.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteImage.h"
#include "ui/window/UIUtil.h"
#include "utils/Debugger.h"

namespace Velmora {

void DailyRewardFishUI::InitExternalData(const std::any& data) {
    UIWindowBase::InitExternalData(data);
    uiData = nullptr;
    // The cast matches only a shared_ptr to this record type. Another type, or a null pointer,
    // falls through to the empty record below, so the reads of uiData that follow stay valid.
    if (const auto* record = std::any_cast<std::shared_ptr<DailyRewardFishUIData>>(&data)) {
        uiData = *record;
    }
    if (!uiData) {
        Debugger::LogDError("DailyRewardFishUI opened without its record");
        uiData = std::make_shared<DailyRewardFishUIData>();
    }
    claimed = false;
    if (titleText) {
        titleText->SetText(uiData->strTitle);
    }
    const std::vector<FishConfig>& fish = ConfigManager::GetFishConfig();
    const auto row = std::ranges::find(fish, uiData->fishId, &FishConfig::ID);
    if (fishName) {
        // An id without a config row shows an empty name.
        fishName->SetText(row != fish.end() ? TextConfigManager::Instance().GetText(row->NameKey) : std::string());
    }
    const std::string icon = "fish_icon_" + std::to_string(uiData->fishId);
    // Without a sprite of that name the icon keeps the image it has.
    if (fishIcon && Assets::Find(icon, AssetKind::Sprite)) {
        UIUtil::SetSpriteByKey(fishIcon.Get(), icon);
    }
    if (newTag) {
        newTag->SetActive(uiData->isGetNewFish);
    }
    if (claimBtn) {
        claimBtn->SetListener({this, &DailyRewardFishUI::ClickClaim});
    }
}

void DailyRewardFishUI::ClickClaim() {
    if (GetCurrentButtonLockState() || claimed) {
        return;
    }
    // Set before the callback runs, so a second tap while the window closes does not claim again.
    claimed = true;
    SoundConfigManager::PlayAudio("au_dailybonus_got_fish");
    if (uiData && uiData->claimFishReward) {
        uiData->claimFishReward(uiData->fishId);
    }
    CloseView();
}

VELMORA_COMPONENT(DailyRewardFishUI);

} // namespace Velmora

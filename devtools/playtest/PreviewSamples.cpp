#include "PreviewSamples.h"

#include "data/config/TextConfigManager.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/CommonSystemFlowUIData.h"
#include "ui/data/MessageDialogUIData.h"
#include "ui/data/RvLoadingUIData.h"
#include "ui/data/ShopUIData.h"
#include "ui/data/StartupUIData.h"
#include "ui/data/WaitDialogUIData.h"

namespace Velmora {

namespace {

std::string Text(std::string_view key) {
    return TextConfigManager::Instance().GetText(key);
}

} // namespace

std::any PreviewSample(GameViewConfigEnum viewID) {
    switch (viewID) {
    case GameViewConfigEnum::MessageUI: {
        MessageDialogUIData record;
        record.TitleInfo = Text("Message_QuitGame_Title");
        record.ContentInfo = Text("Message_QuitGame_Content");
        record.ButtonInfo = {{Text("Message_Cancel_Button"), nullptr}, {Text("Message_QuitGame_Quit_Button"), nullptr}};
        return record;
    }
    case GameViewConfigEnum::RateUsUI: {
        MessageDialogUIData record;
        record.TitleInfo = Text("Message_RateUs_Title");
        record.ContentInfo = Text("Message_RateUs_Content");
        record.ButtonInfo = {{Text("Message_RateUs_Rate_Button"), nullptr}};
        return record;
    }
    case GameViewConfigEnum::RvLoadingUI: {
        RvLoadingUIData record;
        record.MAX_WAIT_TIME = 8;
        record.HasContent = true;
        record.Content = Text("RV_loading");
        // As the video wait does: past its limit the failure tip.
        record.OverTimeAction = [] { GameViewController::Instance().ShowRVFail(); };
        return record;
    }
    case GameViewConfigEnum::WaitDialogUI: {
        WaitDialogUIData record;
        record.Content = Text("RV_loading");
        return record;
    }
    case GameViewConfigEnum::CommonSystemFlowUI: return CommonSystemFlowUIData{};
    case GameViewConfigEnum::TermsNotice: {
        TermsNoticeUIData record;
        record.PrivateUrl = "https://privacy.example/velmora";
        return record;
    }
    case GameViewConfigEnum::ShopUI:
        return std::make_shared<ShopUIData>(GameViewController::Instance().GetShopUIData());
    case GameViewConfigEnum::ShopRewardDialog: {
        auto record = std::make_shared<ShopRewardUIData>();
        record->rewards = {CommonRewardItemData(ItemHelper::Coin, 6000), CommonRewardItemData(20004, 40)};
        return record;
    }
    default: return {};
    }
}

} // namespace Velmora

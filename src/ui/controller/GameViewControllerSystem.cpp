#include <algorithm>
#include <cctype>

#include "data/app/OneOffEventCtrl.h"
#include "data/config/FeatureConfigMgr.h"
#include "engine/core/Log.h"
#include "play/GameCtrl.h"
#include "services/logic/GameLogController.h"
#include "services/logic/OutsideServices.h"
#include "services/logic/UrlOpener.h"
#include "ui/controller/GameViewController.h"
#include "ui/data/StartupUIData.h"

namespace Velmora {

bool GameViewController::IsWebAddress(std::string_view url) {
    const auto startsWith = [url](std::string_view scheme) {
        return url.size() > scheme.size() && std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
                   return a == std::tolower(static_cast<unsigned char>(b));
               });
    };
    return (startsWith("http://") || startsWith("https://")) && IsOpenableUrl(url);
}

namespace {

// The consent record: accepting the notice is marked once with its funnel step, which the notice reports as it
// closes, so a later start finds it given.
constexpr NewbieStep kConsentStep = NewbieStep::guide_close_gdpr;

bool ConsentGiven(const GameCtrl& game) {
    const OneOffEventCtrl* oneOff = game.OneOffEvents();
    return oneOff && oneOff->CheckNewbieStepTrigger(EnumName(kConsentStep));
}

} // namespace

bool GameViewController::OpenWebAddress(const std::string& url) {
    if (!IsWebAddress(url)) {
        if (!url.empty()) {
            Log::Warning("[GameViewController]: not a web address, left unopened: " + url);
        }
        return false;
    }
    UrlOpener* opener = Services().opener.get();
    return opener && opener->Open(url);
}

void GameViewController::ShowTermsNoticeUI(Action<> next) {
    const bool enabled = FeatureConfigMgr::GetValueByKey<bool>(FeatureConfigEnum::GDPR_IsEnable);
    if (!enabled || !gameCtrl || ConsentGiven(*gameCtrl)) {
        next();
        return;
    }
    TermsNoticeUIData record;
    record.PrivateUrl = FeatureConfigMgr::GetValueByKey<std::string>(FeatureConfigEnum::GDPR_PrivacyUrl);
    record.FinishCallback = {this, [this, next] {
                                 if (gameCtrl) {
                                     gameCtrl->LogController().LogNewbieStep(kConsentStep);
                                 }
                                 next();
                             }};
    record.ServiceCallback = [url = record.PrivateUrl] { OpenWebAddress(url); };
    ShowView(GameViewConfigEnum::TermsNotice, record);
}

} // namespace Velmora

#include "app/SplashUI.h"

#include "app/StartupRoad.h"
#include "engine/assets/Assets.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/RawImage.h"
#include "play/PreloadCtrl.h"
#include "table/views/WinAniPathCurve.h"
#include "ui/anim/CommonAniCurve.h"
#include "utils/scene/AssetsPool.h"

namespace Velmora {

std::string SplashUI::PicturePath(const std::string& name) {
    return "BG/" + name + ".jpg";
}

std::vector<std::string> SplashUI::BackgroundsToPreload() {
    // The pictures of the theme shown last time, kept by the table background; the default one before any.
    if (!Preferences::HasKey("LastBgPath")) {
        return {StartupRoad::kDefaultBackground};
    }
    std::vector<std::string> names;
    const std::string joined = Preferences::GetString("LastBgPath");
    std::size_t from = 0;
    while (true) {
        const std::size_t bar = joined.find('|', from);
        names.push_back(joined.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        if (bar == std::string::npos) {
            return names;
        }
        from = bar + 1;
    }
}

void SplashUI::ShowDefaultBackground(RawImage* image) {
    if (image) {
        image->texture = Assets::Picture(PicturePath(StartupRoad::kDefaultBackground));
    }
}

// The picture is there on the first frame, so the splash never shows an empty screen.
void SplashUI::OnCreate() {
    ShowDefaultBackground(splashBG.Get());
}

void SplashUI::OnStart() {
    // The atlases of the launch screen, home, its settings and the table are read on another thread while the splash
    // shows, so that the loading that follows, home's first frames and the first opening of each find them ready.
    const std::vector<std::string> homeSet = PreloadCtrl::HomeSetAddresses();
    std::vector<std::string_view> keys = {"ui/white",       "home/HomeUI",      "home/NavigationUI",
                                          "home/SettingUI", "level/MainGameUI", "table/Playground"};
    const std::vector<std::string> dealSet = PreloadCtrl::DealStartAddresses();
    keys.insert(keys.end(), homeSet.begin(), homeSet.end());
    keys.insert(keys.end(), dealSet.begin(), dealSet.end());
    Assets::DecodeAhead(keys);
    AssetsPool::Instance().SetMaxGameBgAtlasCountInPool(true);
    // Asking before they exist logs that it is early and starts both loads, so they are there by the first window.
    CommonAniCurve::Instance();
    WinAniPathCurve::Instance();
    asyncOperation = Scenes::LoadInBackground(StartupRoad::kLaunchScene);
    if (asyncOperation) {
        asyncOperation->allowActivation = false;
    }
    routine.Stop();
    routine = StartRoutine(Delay(DELAY_TIME));
}

Routine SplashUI::Delay(float seconds) {
    const double start = Time::RealSinceStart();
    for (const std::string& name : BackgroundsToPreload()) {
        co_await NextFrame();
        // Into the pool's background cache, where the table background's first preload finds it.
        if (!name.empty() && AssetsPool::IsBackgroundName(name)) {
            AssetsPool::Instance().LoadGameBgFromStreaming(name, {this, [](SpriteRef) {}});
        }
    }
    const double spent = Time::RealSinceStart() - start;
    co_await RealSeconds(spent < seconds ? static_cast<float>(seconds - spent) : 0.05f);
    if (asyncOperation) {
        asyncOperation->allowActivation = true;
    }
}

VELMORA_COMPONENT(SplashUI);

} // namespace Velmora

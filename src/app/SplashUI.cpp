#include "app/SplashUI.h"

#include "app/StartupRoad.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/RawImage.h"
#include "utils/scene/AssetsPool.h"

namespace Velmora {

std::string SplashUI::PicturePath(const std::string& name) {
    return "BG/" + name + ".jpg";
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
    AssetsPool::Instance().SetMaxGameBgAtlasCountInPool(true);
    asyncOperation = Scenes::LoadInBackground(StartupRoad::kLaunchScene);
    if (asyncOperation) {
        asyncOperation->allowActivation = false;
    }
    routine.Stop();
    routine = StartRoutine(Delay(DELAY_TIME));
}

Routine SplashUI::Delay(float seconds) {
    const double start = Time::RealSinceStart();
    // The backgrounds the first screens show; the picture of the splash is the first of them.
    const std::vector<std::string> backgrounds{StartupRoad::kDefaultBackground};
    for (const std::string& name : backgrounds) {
        co_await NextFrame();
        Assets::Picture(PicturePath(name));
    }
    const double spent = Time::RealSinceStart() - start;
    co_await RealSeconds(spent < seconds ? static_cast<float>(seconds - spent) : 0.05f);
    if (asyncOperation) {
        asyncOperation->allowActivation = true;
    }
}

VELMORA_COMPONENT(SplashUI);

} // namespace Velmora

#include "app/StartupRoad.h"

#include "engine/assets/Assets.h"
#include "engine/core/Settings.h"
#include "engine/scene/Scenes.h"
#include "framework/BuildSettings.h"

namespace Velmora {

namespace {

/// The main scene holds nothing of its own: the live aquarium is the background root's, kept across scenes, and
/// the home screen and the table are windows.
void BuildMainScene() {}

} // namespace

void StartupRoad::Register() {
    Scenes::Register(kSplashScene, [] { Assets::Instantiate(kSplashTemplate, nullptr); });
    Scenes::Register(kLaunchScene, [] { Assets::Instantiate(kLaunchTemplate, nullptr); });
    Scenes::Register(kMainScene, BuildMainScene);
}

void StartupRoad::Begin() {
    // The build's record: the desktop build is the Google channel's, a debug build when the settings say so.
    BuildSettings::SetLoader([] {
        BuildSettings settings;
        settings.isDebug = Settings::Text("debug") == "true";
        settings.chatAppKey = Settings::Text("chatAppKey");
        settings.chatAppId = Settings::Text("chatAppId");
        settings.chatDomain = Settings::Text("chatDomain");
        return std::optional(settings);
    });
    Register();
    Scenes::Load(kSplashScene);
}

} // namespace Velmora

#include "app/StartupRoad.h"

#include "engine/assets/Assets.h"
#include "engine/core/Settings.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "framework/BuildSettings.h"

namespace Velmora {

namespace {

/// The aquarium behind the home screen and the table. Until the live aquarium view is there, the lagoon's art.
void BuildMainScene() {
    if (Node* scene = Assets::Instantiate("startup/MainStage", nullptr)) {
        scene->SetAsFirstSibling();
    }
}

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
        return std::optional(settings);
    });
    Register();
    Scenes::Load(kSplashScene);
}

} // namespace Velmora

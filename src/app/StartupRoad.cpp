#include "app/StartupRoad.h"

#include <charconv>

#include "assets/localization/TextMeshBind.h"
#include "engine/assets/Assets.h"
#include "engine/core/Settings.h"
#include "engine/scene/Scenes.h"
#include "framework/BuildSettings.h"
#include "framework/EventManager.h"
#include "framework/VelmoraEntry.h"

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
    // The build's record, from the settings: the desktop build is the Google channel's with the first ad family
    // unless they say otherwise, and a debug build when they say so.
    BuildSettings::SetLoader([] {
        const auto number = [](std::string_view key, int fallback) {
            const std::string text = Settings::Text(key);
            int value = fallback;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            return error == std::errc() && end == text.data() + text.size() ? value : fallback;
        };
        BuildSettings settings;
        settings.debugLogTags = Settings::Text("debugLogTags");
        settings.distChannel = static_cast<DistChannel>(number("distChannel", static_cast<int>(DistChannel::Google)));
        settings.adsType = static_cast<ADSType>(number("adsType", static_cast<int>(ADSType::Primary)));
        settings.fileToEncrypt = Settings::List("fileToEncrypt");
        settings.isDebug = Settings::Text("debug") == "true";
        settings.chatAppKey = Settings::Text("chatAppKey");
        settings.chatAppId = Settings::Text("chatAppId");
        settings.chatDomain = Settings::Text("chatDomain");
        return std::optional(settings);
    });
    // Bound texts hear the game's one bus, so a language chosen anywhere reaches every open window.
    if (IEventManager* events = VelmoraEntry::GetModule<IEventManager>()) {
        TextMeshBind::UseEventBus(&events->Bus());
    }
    Register();
    Scenes::Load(kSplashScene);
}

} // namespace Velmora

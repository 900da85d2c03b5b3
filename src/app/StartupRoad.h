#pragma once

namespace Velmora {

/// The road from a cold start to the main scene, as engine scenes: "Splash" (the splash picture, held at least 2 s
/// while "Launch" loads behind it), "Launch" (the loading bar, the entry object, the window manager, the tables, the
/// terms notice) and "Main" (the aquarium, under the home screen or the first level).
namespace StartupRoad {

inline constexpr const char* kSplashScene = "Splash";
inline constexpr const char* kLaunchScene = "Launch";
inline constexpr const char* kMainScene = "Main";

inline constexpr const char* kSplashTemplate = "startup/SplashUI";
inline constexpr const char* kLaunchTemplate = "startup/LaunchLoading";
/// The entry object: GameMain and its five components, naming the scenes and procedures.
inline constexpr const char* kEntryTemplate = "GameEntry";
/// The background every splash shows.
inline constexpr const char* kDefaultBackground = "ui_background_01/ui_background_01";

/// Makes the three scenes known by name.
void Register();
/// Registers the scenes and loads the splash.
void Begin();

} // namespace StartupRoad

} // namespace Velmora

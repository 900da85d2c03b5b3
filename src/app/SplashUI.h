#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Velmora {

class RawImage;
class SceneLoad;

/// The splash screen: the lagoon picture under the logo, held for at least two seconds while the launch scene loads
/// behind it. It loads the backgrounds the game will show first, waits out the rest of the two seconds (or 0.05 s
/// when the loads took longer) and lets the launch scene take over.
class SplashUI : public Component {
public:
    static constexpr float DELAY_TIME = 2.0f;

    Handle<RawImage> splashBG;
    VELMORA_FIELDS(splashBG)

    /// "BG/<name>.jpg".
    static std::string PicturePath(const std::string& name);
    /// The pictures to warm while the splash shows: those of "LastBgPath" in order (split at every "|"), or the
    /// default one when the preference was never written.
    static std::vector<std::string> BackgroundsToPreload();
    /// Puts the lagoon that every start-up screen shows into an image, when there is one.
    static void ShowDefaultBackground(RawImage* image);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine Delay(float seconds);

    RoutineHandle routine;
    std::shared_ptr<SceneLoad> asyncOperation;
};

} // namespace Velmora

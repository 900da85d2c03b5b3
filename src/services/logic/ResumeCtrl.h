#pragma once

#include "engine/core/DateTime.h"

namespace Velmora {

class AdsCtrl;
class GameCtrl;
/// Watches the app being paused and resumed. Back after a long absence that no ad, purchase or other known trip
/// explains, it restarts the game softly through the window controller; after a shorter one it sends the analytics
/// resume event. It always broadcasts "app_pause" and "app_resume". Pauses nest (the player may leave while an ad's
/// own pause is on): only the outermost pair counts, so the ad's reason for leaving holds to its end. The ad
/// controller makes it and owns it.
class ResumeCtrl {
public:
    explicit ResumeCtrl(AdsCtrl* ads = nullptr) : ads(ads) {}
    ResumeCtrl(const ResumeCtrl&) = delete;
    ResumeCtrl& operator=(const ResumeCtrl&) = delete;
    ~ResumeCtrl();

    /// Reads the two feature keys and registers with the application manager.
    void Init(GameCtrl* gameController);
    void OnPause(bool pause);
    void OnFocus(bool) {}

    int ResumeRebootCD() const { return resumeRebootCD; }
    int ResumeAdsCD() const { return resumeAdsCD; }

private:
    GameCtrl* gameCtrl = nullptr;
    AdsCtrl* ads = nullptr;
    DateTime lastLoseFocusTime;
    DateTime lastGotFocusTime;
    int resumeRebootCD = 0;
    int resumeAdsCD = 0;
    int pauseDepth = 0;
    bool registered = false;
};

} // namespace Velmora

#pragma once

#include <string>
#include <vector>

#include "data/config/ConfigRecords.h"
#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace Velmora {

class Animator;
class AquariumFishingController;
class Button;
class Label;
class SkeletonGraphic;

/// The angler on the boat of the fishing window: one of the characters' templates, a rig that rows in, bobs on the
/// swell, casts, reels in and reacts to a tap, with a speech bubble for its lines. The window places it under its
/// player root and tells it when to cast and land; its line hangs from `rodTip`.
class FishingPlayerDialogUI : public Component {
public:
    static constexpr float kMoveSeconds = 1.1f;
    static constexpr float kLandSeconds = 1.333f;
    static constexpr float kTouchSeconds = 1.333f;
    static constexpr float kBubbleSeconds = 0.333f;
    static constexpr const char* kDefaultSkin = "yuanpi";

    /// Seconds from the start of an ordinary or a special cast until the hook is in the water.
    float normWaitTime = 1.567f;
    float specialWaitTime = 1.567f;
    Handle<Node> Tips;
    Handle<Label> text;
    Handle<Animator> tipsAnim;
    Handle<Animator> playerAnim;
    Handle<SkeletonGraphic> skeleton;
    Handle<Button> skeletonBtn;
    /// Follows the rod's last bone: where the line starts.
    Handle<Node> rodTip;
    VELMORA_FIELDS(normWaitTime, specialWaitTime, Tips, text, tipsAnim, playerAnim, skeleton, skeletonBtn, rodTip)

    void Init(AquariumFishingController* fishing, int aquariumsID, const CharacterConfig& row);
    const CharacterConfig& Config() const { return charConfig; }
    /// The skin for that aquarium: its own when it is time-limited and names one, else the everyday look.
    static std::string SkinFor(const AquariumsConfig* aquarium);

    void HideTips();
    void PlayMoveIn();
    void PlayMoveOut();
    void SetIdle();
    /// Plays the cast and answers how long until the hook is in the water.
    float Fishing(bool isNorl);
    void FishingEnd();
    void ShowTips(const std::string& key);
    void ShowGetTips();
    void ShowNextTips();
    void CloseAllTips();
    bool IsIdle() const { return isIdle; }
    bool IsTouching() const { return isTouching; }
    const std::string& SpecialKey() const { return specialKey; }
    /// Counts the lines it has said, so that tests can tell one line from two.
    int LinesShown() const { return linesShown; }

private:
    void OnTouch();
    void Play(const std::string& animation, bool loop);
    void Later(float seconds, Action<> call);
    Routine ShowGetTip(std::string key);
    void ShowBubble(const std::string& key, bool animated);

    AquariumFishingController* controller = nullptr;
    int aquariumsID = 0;
    CharacterConfig charConfig;
    bool isIdle = false;
    bool isTouching = false;
    std::string specialKey;
    std::vector<RoutineHandle> routines;
    int linesShown = 0;
};

} // namespace Velmora

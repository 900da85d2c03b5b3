#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/SpriteImage.h"
#include "framework/EventManager.h"

namespace Velmora::Effect {

/// The chosen table background: its id and the suffix its themed pictures carry; id -1 when there is none yet.
struct ThemeChoice {
    int id = -1;
    std::string suffix;

    /// From the window controller's player; id -1 before the game runs.
    static ThemeChoice Current();
    /// "{resName}_{suffix}", the suffix trimmed.
    static std::string AssetName(std::string_view resName, std::string_view suffix);
};

/// What the themed components share: they listen for "theme_bg_changed" from creation to destruction, even while
/// inactive, follow the background at start and on every change, and ask for "{resName}_{suffix}" on a later frame,
/// dropping an answer for a background that is no longer `curThemeID`.
class ThemeFollower : public Component, public IEventObserver {
public:
    std::string resName;
    int curThemeID = -1;

    std::vector<std::string> ListEventInterests() override { return {"theme_bg_changed"}; }
    void HandleEvent(EventData& e) override;
    /// Follows `theme`, unless it is the one already followed.
    virtual void Request(const ThemeChoice& theme, bool isOnInit) = 0;

protected:
    void OnCreate() override;
    void OnStart() override { Request(ThemeChoice::Current(), true); }
    void OnDestroy() override;
    /// Marks `theme` as followed and asks for its picture, which goes to `shown` unless the theme changed meanwhile.
    void Ask(const ThemeChoice& theme, std::function<void(const SpriteRef&)> shown);
};

/// Shows in `normalImage` the variant of a picture that belongs to the table background, fading a new variant in
/// over `tempFadeImage` for 0.2 s after a change.
class SpriteByTheme : public ThemeFollower {
public:
    Handle<SpriteImage> normalImage;
    Handle<SpriteImage> tempFadeImage;

    VELMORA_FIELDS(normalImage, tempFadeImage, resName)

    void UpdateSprite(bool isOnInit) { Request(ThemeChoice::Current(), isOnInit); }
    void Request(const ThemeChoice& theme, bool isOnInit) override;
    /// An answer for the background `themeId`; dropped unless that is still `curThemeID`.
    void OnSprite(int themeId, const SpriteRef& sprite, bool fade);
    SpriteImage* GetNormalImage() const { return normalImage.Get(); }
};

/// Gives the sweep material of `normalImage` the background's variant as "_MainTex", and restarts the sweep by
/// switching its node off and on.
class FlashEffectByTheme : public ThemeFollower {
public:
    Handle<SpriteImage> normalImage;

    VELMORA_FIELDS(normalImage, resName)

    void UpdateFlashEffectByTheme(bool isOnInit) { Request(ThemeChoice::Current(), isOnInit); }
    void Request(const ThemeChoice& theme, bool isOnInit) override;

private:
    std::shared_ptr<Material> own;
};

} // namespace Velmora::Effect

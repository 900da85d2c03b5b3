#pragma once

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

/// Shows in `normalImage` the variant of a picture that belongs to the table background, and follows
/// "theme_bg_changed" by fading the new variant in over `tempFadeImage` for 0.2 s. Pictures arrive on a later frame;
/// one asked for a background that is no longer the current one is dropped, so a quick second change always wins.
class SpriteByTheme : public Component, public IEventObserver {
public:
    Handle<SpriteImage> normalImage;
    Handle<SpriteImage> tempFadeImage;
    std::string resName;
    int curThemeID = -1;

    VELMORA_FIELDS(normalImage, tempFadeImage, resName)

    void UpdateSprite(bool isOnInit);
    /// Asks for the variant of `theme` unless it is the one already asked for.
    void Request(const ThemeChoice& theme, bool isOnInit);
    /// An answer for the background `themeId`; dropped unless that is still `curThemeID`.
    void OnSprite(int themeId, const SpriteRef& sprite, bool fade);
    SpriteImage* GetNormalImage() const { return normalImage.Get(); }

    std::vector<std::string> ListEventInterests() override { return {"theme_bg_changed"}; }
    void HandleEvent(EventData& e) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
};

/// Gives the sweep material of `normalImage` the background's variant as "_MainTex", and restarts the sweep by
/// switching its node off and on. Stale answers are dropped as for `SpriteByTheme`.
class FlashEffectByTheme : public Component, public IEventObserver {
public:
    Handle<SpriteImage> normalImage;
    std::string resName;
    int curThemeID = -1;

    VELMORA_FIELDS(normalImage, resName)

    void UpdateFlashEffectByTheme(bool isOnInit);
    void Request(const ThemeChoice& theme, bool isOnInit);
    void OnSprite(int themeId, const SpriteRef& sprite);

    std::vector<std::string> ListEventInterests() override { return {"theme_bg_changed"}; }
    void HandleEvent(EventData& e) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Material> own;
};

} // namespace Velmora::Effect

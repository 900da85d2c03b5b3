#include "effects/SpriteByTheme.h"

#include <fmt/format.h>

#include "assets/pool/AASceneObjectPool.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "effects/FlashEffectController.h"
#include "engine/anim/Tween.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "framework/Components.h"
#include "ui/controller/GameViewController.h"

namespace Velmora::Effect {

namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr Color kTransparent{1, 1, 1, 0};

void Listen(IEventObserver* observer, bool on) {
    if (EventComponent* events = GameMain::Event()) {
        on ? events->RegisterObserver(observer) : events->RemoveObserver(observer);
    }
}

} // namespace

ThemeChoice ThemeChoice::Current() {
    if (!GameViewController::HasInstance()) {
        return {};
    }
    const PlayerPropertyCtrl* property = GameViewController::Instance().GetPlayerPropertyCtrl();
    if (!property) {
        return {};
    }
    const BackgroundData data = property->GetCurBackgroundData();
    return {property->GetCurBackgroundId(), data.configData ? data.configData->BgSuffix : std::string()};
}

std::string ThemeChoice::AssetName(std::string_view resName, std::string_view suffix) {
    return fmt::format("{0}_{1}", resName, Trim(suffix));
}

void SpriteByTheme::OnCreate() {
    Listen(this, true);
}

void SpriteByTheme::OnDestroy() {
    Listen(this, false);
}

void SpriteByTheme::OnStart() {
    UpdateSprite(true);
}

void SpriteByTheme::HandleEvent(EventData& e) {
    if (e.Name() == "theme_bg_changed") {
        UpdateSprite(false);
    }
}

void SpriteByTheme::UpdateSprite(bool isOnInit) {
    Request(ThemeChoice::Current(), isOnInit);
}

void SpriteByTheme::Request(const ThemeChoice& theme, bool isOnInit) {
    const bool fade = !isOnInit && tempFadeImage;
    if (theme.id == curThemeID) {
        return;
    }
    curThemeID = theme.id;
    const int asked = theme.id;
    AASceneObjectPool::GetObjectByKey<SpriteRef>(
        ThemeChoice::AssetName(resName, theme.suffix),
        {this, [this, asked, fade](SpriteRef sprite, std::string) { OnSprite(asked, sprite, fade); }});
}

void SpriteByTheme::OnSprite(int themeId, const SpriteRef& sprite, bool fade) {
    if (!sprite || themeId != curThemeID) {
        return;
    }
    if (!fade || !tempFadeImage) {
        if (normalImage) {
            normalImage->sprite = sprite;
        }
        return;
    }
    SpriteImage& overlay = *tempFadeImage;
    Tweens::Kill(overlay);
    overlay.sprite = sprite;
    overlay.color = kTransparent;
    Tweens::Alpha(overlay, 1, kFadeSeconds).OnComplete({this, [this, sprite] {
                                                            if (normalImage) {
                                                                normalImage->sprite = sprite;
                                                            }
                                                            if (tempFadeImage) {
                                                                tempFadeImage->color = kTransparent;
                                                            }
                                                        }});
}

void FlashEffectByTheme::OnCreate() {
    Listen(this, true);
}

void FlashEffectByTheme::OnDestroy() {
    Listen(this, false);
}

void FlashEffectByTheme::OnStart() {
    UpdateFlashEffectByTheme(true);
}

void FlashEffectByTheme::HandleEvent(EventData& e) {
    if (e.Name() == "theme_bg_changed") {
        UpdateFlashEffectByTheme(false);
    }
}

void FlashEffectByTheme::UpdateFlashEffectByTheme(bool isOnInit) {
    Request(ThemeChoice::Current(), isOnInit);
}

void FlashEffectByTheme::Request(const ThemeChoice& theme, bool isOnInit) {
    if (theme.id == curThemeID) {
        return;
    }
    if (normalImage) {
        curThemeID = theme.id;
        const int asked = theme.id;
        AASceneObjectPool::GetObjectByKey<SpriteRef>(
            ThemeChoice::AssetName(resName, theme.suffix),
            {this, [this, asked](SpriteRef sprite, std::string) { OnSprite(asked, sprite); }});
    }
    if (!isOnInit) {
        // The sweep on this node resets, and restarts when it plays by itself.
        GetNode().SetActive(false);
        GetNode().SetActive(true);
    }
}

void FlashEffectByTheme::OnSprite(int themeId, const SpriteRef& sprite) {
    if (!sprite || themeId != curThemeID || !normalImage) {
        return;
    }
    if (Material* sweep = WritableMaterial(*normalImage, own)) {
        sweep->SetTexture("_MainTex", sprite->texture);
    }
}

VELMORA_COMPONENT(SpriteByTheme);
VELMORA_COMPONENT(FlashEffectByTheme);

} // namespace Velmora::Effect

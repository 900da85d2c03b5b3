/*
 * Swaps themed pictures when the table background changes. The start or an event leads to Request,
 * which ignores the theme already followed; Ask records the new id and requests the asset, and the
 * answer is passed on only if that id is still current. SpriteByTheme then sets or cross-fades an
 * image, while FlashEffectByTheme changes a material's texture and restarts its node.
 */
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
    // Without an event component both calls do nothing, so creation and destruction need no check
    // of their own.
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
    // A background without configuration data keeps its id but gets an empty suffix.
    return {property->GetCurBackgroundId(), data.configData ? data.configData->BgSuffix : std::string()};
}

std::string ThemeChoice::AssetName(std::string_view resName, std::string_view suffix) {
    // For example, "table" and " 02 " give "table_02".
    return fmt::format("{0}_{1}", resName, Trim(suffix));
}

void ThemeFollower::OnCreate() {
    Listen(this, true);
}

void ThemeFollower::OnDestroy() {
    Listen(this, false);
}

void ThemeFollower::HandleEvent(EventData& e) {
    if (e.Name() == "theme_bg_changed") {
        Request(ThemeChoice::Current(), false);
    }
}

void ThemeFollower::Ask(const ThemeChoice& theme, std::function<void(const SpriteRef&)> shown) {
    // Set before the request, so that a late answer can be told apart: if theme 5 is asked for
    // while 3 is loading, the answer for 3 finds 5 here and is dropped.
    curThemeID = theme.id;
    const int asked = theme.id;
    AASceneObjectPool::GetObjectByKey<SpriteRef>(
        ThemeChoice::AssetName(resName, theme.suffix),
        {this, [this, asked, shown = std::move(shown)](SpriteRef sprite, std::string) {
             if (sprite && asked == curThemeID) {
                 shown(sprite);
             }
         }});
}

void SpriteByTheme::Request(const ThemeChoice& theme, bool isOnInit) {
    // curThemeID starts at -1, so the -1 of a missing theme asks for nothing at start.
    if (theme.id == curThemeID) {
        return;
    }
    const bool fade = !isOnInit && tempFadeImage;
    const int asked = theme.id;
    Ask(theme, [this, asked, fade](const SpriteRef& sprite) { OnSprite(asked, sprite, fade); });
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
    // An earlier fade would go on writing the alpha of the same overlay.
    Tweens::Kill(overlay);
    overlay.sprite = sprite;
    overlay.color = kTransparent;
    Tweens::Alpha(overlay, 1, kFadeSeconds).OnComplete({this, [this, sprite] {
                                                            // The normal image changes only once the overlay is
                                                            // opaque, so hiding the overlay afterwards shows the
                                                            // same picture.
                                                            if (normalImage) {
                                                                normalImage->sprite = sprite;
                                                            }
                                                            if (tempFadeImage) {
                                                                tempFadeImage->color = kTransparent;
                                                            }
                                                        }});
}

void FlashEffectByTheme::Request(const ThemeChoice& theme, bool isOnInit) {
    if (theme.id == curThemeID) {
        return;
    }
    if (normalImage) {
        Ask(theme, [this](const SpriteRef& sprite) {
            // Checked again because the image may be gone by the time the answer comes.
            if (Material* sweep = normalImage ? WritableMaterial(*normalImage, own) : nullptr) {
                sweep->SetTexture("_MainTex", sprite->texture);
            }
        });
    }
    if (!isOnInit) {
        // The sweep on this node resets, and restarts when it plays by itself.
        GetNode().SetActive(false);
        GetNode().SetActive(true);
    }
}

VELMORA_COMPONENT(SpriteByTheme);
VELMORA_COMPONENT(FlashEffectByTheme);

} // namespace Velmora::Effect

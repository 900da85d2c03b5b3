/*
 * Puts pooled sprites into images and pops tips open and shut with scale tweens. Sprite requests
 * hold their image by handle, because it may be gone when the sprite arrives. ShowTip can arm a
 * timer and a deselect handler, both leading to the same hide action; HideTip disarms them,
 * shrinks the tip and switches it off.
 */
#include "ui/window/UIUtil.h"

#include <string>

#include "assets/pool/AASceneObjectPool.h"
#include "data/config/SoundConfigManager.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/SpriteImage.h"
#include "framework/EventManager.h"
#include "framework/VelmoraEntry.h"
#include "home/views/SelectEventCustomHandler.h"

namespace Velmora {

namespace {

// Shared by both setters. A null sprite leaves the old picture in place, and the callback still
// runs, so a caller that waits for it can go on.
Action<SpriteRef, std::string> Putter(SpriteImage* image, Action<> callBack) {
    Handle<SpriteImage> target = image;
    return [target, callBack](SpriteRef sprite, std::string) {
        if (target && sprite) {
            target->sprite = sprite;
        }
        if (callBack) {
            callBack();
        }
    };
}

} // namespace

void UIUtil::SetSpriteByKey(SpriteImage* image, std::string_view name, Action<> callBack) {
    // Only the name is tested: with a null image the request still goes out, whereas
    // UiUtils::SetImage returns at once.
    if (!name.empty()) {
        AASceneObjectPool::GetObjectByKey<SpriteRef>(name, Putter(image, std::move(callBack)));
    }
}

void UIUtil::SetSpriteByAddress(SpriteImage* image, std::string_view address, Action<> callBack) {
    if (!address.empty()) {
        AASceneObjectPool::GetObjectByAddress<SpriteRef>(address, Putter(image, std::move(callBack)));
    }
}

void UIUtil::Broadcast(std::string_view name, std::any body) {
    if (IEventManager* events = VelmoraEntry::GetModule<IEventManager>()) {
        events->Bus().Broadcast(std::string(name), std::move(body));
    }
}

void UIUtil::PlayClickSound() {
    SoundConfigManager::PlayAudio("au_common_click");
}

void UiUtils::SetImage(SpriteImage* image, std::string_view name, Action<> action) {
    if (!image) {
        return;
    }
    Handle<SpriteImage> target = image;
    AASceneObjectPool::GetObjectByKey<SpriteRef>(
        name,
        [target, action](SpriteRef sprite, std::string) {
            if (target && sprite) {
                target->sprite = sprite;
                target->color = Color{};
            }
            if (action) {
                action();
            }
        },
        true, true);
}

void UiUtils::ShowTip(Node* tipObj, bool clickHide, float autoHideTime, std::string_view layerName,
                      Action<> hideCallback) {
    if (!tipObj) {
        return;
    }
    tipObj->SetActive(true);
    tipObj->SetScale(0);
    // Clears what an earlier show or hide left running, above all a hide's last step, which would
    // switch the reopened tip off.
    Tweens::Kill(*tipObj);
    if (!layerName.empty()) {
        Canvas* canvas = tipObj->GetOrAddComponent<Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = 2;
        canvas->sortingLayer = std::string(layerName);
    }
    // Grows to 1.05 in the first third of a second, rests until 0.5, dips to 0.97 by 0.67 and
    // settles at 1 by 0.83.
    Tweens::Scale(*tipObj, 1.05f, 1.0f / 3);
    Tweens::Scale(*tipObj, 0.97f, 1.0f / 6).SetDelay(0.5f);
    Tweens::Scale(*tipObj, 1.0f, 1.0f / 6).SetDelay(2.0f / 3);
    Handle<Node> tip = tipObj;
    // Whichever trigger comes first, HideTip disarms the other, so hideCallback does not run
    // twice. Calling HideTip directly skips the callback.
    const Action<> hide = [tip, hideCallback] {
        if (hideCallback) {
            hideCallback();
        }
        HideTip(tip.Get());
    };
    if (autoHideTime > 0) {
        // The tweened value is unused; this is a timer tied to the tip, so that Kill stops it too.
        // The added 5/6 second covers the pop-up: a time of 2 hides after about 2.83 seconds.
        Tweens::Value<float>(*tipObj, 0, 1, autoHideTime + 5.0f / 6, [](float) {}).OnComplete(hide);
    }
    if (clickHide) {
        tipObj->GetOrAddComponent<SelectEventCustomHandler>()->BindingDeselectedAction(hide);
        // The tip must be selected first, or the next tap elsewhere would have nothing to
        // deselect.
        EventSystem::SetSelected(tipObj);
    }
}

void UiUtils::HideTip(Node* tipObj) {
    if (!tipObj || !tipObj->IsActiveSelf()) {
        return;
    }
    Tweens::Kill(*tipObj);
    Tweens::Scale(*tipObj, 1.05f, 1.0f / 6);
    Handle<Node> tip = tipObj;
    // Starts when the brief swell ends, so the tip is switched off a third of a second after the
    // call.
    Tweens::Scale(*tipObj, 0.0f, 1.0f / 6).SetDelay(1.0f / 6).OnComplete([tip] {
        if (tip) {
            tip->SetActive(false);
            if (Canvas* canvas = tip->GetComponent<Canvas>()) {
                canvas->overrideSorting = false;
            }
        }
    });
    // Unbound at once rather than at the end: the tip stays active while it shrinks, and a
    // deselect in that time would start the hide again.
    if (SelectEventCustomHandler* forwarder = tipObj->GetComponent<SelectEventCustomHandler>()) {
        forwarder->BindingDeselectedAction(nullptr);
    }
}

void UiUtils::ToggleTip(Node* tipObj, bool clickHide, float autoHideTime, std::string_view layerName) {
    // A tip that is still shrinking counts as open. Null falls through to ShowTip, which ignores
    // it.
    if (tipObj && tipObj->IsActiveSelf()) {
        HideTip(tipObj);
    } else {
        ShowTip(tipObj, clickHide, autoHideTime, layerName);
    }
}

} // namespace Velmora

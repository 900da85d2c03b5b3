/*
 * Shows the theme's background effect and cross-fades to the next one. RefreshTheme and SetTheme
 * pass a name to the ChangeTheme routine, which gets the effect's node from the pool, keeps its
 * pictures transparent while LoadImages fills them, then fades the new side in over the old.
 * SetImage does a simpler fade between two plain pictures. While isFirst holds, both skip the
 * fade. PreLoadBgImage only loads picture files ahead of time and leaves the shown effect alone.
 * Loads answer later, so their results are kept in handles and shared flags that are checked
 * before use.
 */
#include "home/views/CommonBgItem.h"

#include <algorithm>
#include <memory>

#include "assets/AAConst.h"
#include "assets/pool/AASceneObjectPool.h"
#include "economy/logic/PlayerPropertyCtrl.h"
#include "effects/GameEffectMgr.h"
#include "effects/SpriteInStreamBind.h"
#include "engine/anim/Tween.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SpriteImage.h"
#include "framework/VelmoraEntry.h"
#include "play/GameCtrl.h"
#include "ui/data/UIConst.h"
#include "utils/Debugger.h"
#include "utils/scene/AssetsPool.h"
#include "utils/scene/TimeUpdateMgr.h"

namespace Velmora {

using Effect::SpriteInStreamBind;

namespace {

IEventManager* Events() {
    return VelmoraEntry::GetModule<IEventManager>();
}

void SetOrder(const Handle<Canvas>& canvas, int order) {
    if (canvas) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = order;
    }
}

// Inactive objects count too, so pictures an effect switches on later are also loaded and saved. A
// null node gives an empty list.
std::vector<SpriteInStreamBind*> ImagesUnder(const Node* node) {
    return node ? node->GetComponentsInChildren<SpriteInStreamBind>(Search::IncludeInactive)
                : std::vector<SpriteInStreamBind*>{};
}

void Tint(SpriteInStreamBind& image, Color color) {
    if (image.imageItem) {
        image.imageItem->color = color;
    }
}

} // namespace

void CommonBgItem::Init() {
    SetBaseCanvas(BASE_CANVAS);
    SetCurShowState(true);
    RefreshTheme(CHANGE_BG_TIME);
    // The flag keeps a repeated Init from subscribing twice. It is set only when the event manager
    // exists, so a later Init can still subscribe.
    if (!observing && Events()) {
        observing = true;
        Events()->Bus().Subscribe(this);
    }
    ShowGrayCoverBg(false);
}

void CommonBgItem::OnDestroy() {
    if (observing && Events()) {
        Events()->Bus().Unsubscribe(this);
    }
    observing = false;
}

void CommonBgItem::InitBaseCanvase() {
    SetBaseCanvas(BASE_CANVAS);
    SetCurShowState(true);
}

void CommonBgItem::RefreshTheme(float changeTime) {
    const GameCtrl* game = GameCtrl::Instance();
    const PlayerPropertyCtrl* property = game ? game->PlayerProperty() : nullptr;
    if (!property) {
        return;
    }
    const BackgroundData current = property->GetCurBackgroundData();
    SetTheme(&current, changeTime, true);
}

void CommonBgItem::SetTheme(const BackgroundData* backgroundData, float changeTime, bool needSave) {
    if (!backgroundData || !backgroundData->configData) {
        return;
    }
    // The routine takes the name by value, so the caller's record need not outlive this call;
    // RefreshTheme passes a local one.
    StartRoutine(ChangeTheme(backgroundData->configData->BgName, changeTime, needSave));
}

// With the default base of -400 the last picture sorts at -400, the last effect at -300, the
// current picture at -200 and the current effect at -100, so the current pair covers the last one.
// The effect nodes get the same layer as their canvases. An effect still loading keeps the layer
// worked out when its load began.
void CommonBgItem::SetBaseCanvas(int canvas) {
    baseCanvas = canvas;
    SetOrder(curImgCanvas, canvas + CUR_IMAGE_CANVAS);
    SetOrder(lastImgCanvas, canvas + LAST_IMAGE_CANVAS);
    SetOrder(curEffectCanvas, canvas + CUR_EFFECT_CANVAS);
    SetOrder(lastEffectCanvas, canvas + LAST_EFFECT_CANVAS);
    GameEffectMgr::SetLayer(bgEffect.Get(), canvas + CUR_EFFECT_CANVAS);
    GameEffectMgr::SetLayer(lastBgEffect.Get(), canvas + LAST_EFFECT_CANVAS);
}

// Switches the two points of the last side; the points of the current side are not touched.
void CommonBgItem::SetCurShowState(bool show) {
    if (lastPoint) {
        lastPoint->SetActive(show);
    }
    if (lastEffectPoint) {
        lastEffectPoint->SetActive(show);
    }
}

void CommonBgItem::ShowGrayCoverBg(bool isShow) {
    if (grayImageForVideoRecord) {
        grayImageForVideoRecord->GetNode().SetActive(isShow);
    }
}

// The event only switches the cover on; Init hides it again.
void CommonBgItem::HandleEvent(EventData& e) {
    if (e.Name() == "backdoor_gray_bg_for_video_record") {
        ShowGrayCoverBg(true);
    }
}

// The current handles are not cleared, so afterwards both sides refer to the same picture and the
// same effect node. Without a current effect the last one is kept.
void CommonBgItem::MoveCurrentToLast() {
    if (bgImg && lastBgImg) {
        lastBgImg->sprite = bgImg->sprite;
    }
    if (bgEffect) {
        lastBgEffect = bgEffect;
        if (lastEffectPoint) {
            lastBgEffect->SetParent(lastEffectPoint.Get());
        }
    }
}

// Paths "a" and "b" give "a|b"; a single path has no separator, and an empty list gives an empty
// string.
std::string CommonBgItem::JoinPaths(const std::vector<SpriteInStreamBind*>& images) {
    std::string joined;
    for (std::size_t i = 0; i < images.size(); ++i) {
        if (i > 0) {
            joined += '|';
        }
        joined += images[i]->GetPath();
    }
    return joined;
}

// Works in stages: get the node, load its pictures unseen, swap and fade, wait out changeTime,
// then report. An action registered before the routine starts is dropped by the first line. The
// old effect's handle moves to lastBgEffect so it can be taken back when the load fails.
Routine CommonBgItem::ChangeTheme(std::string effectName, float changeTime, bool needSave) {
    finishChange = nullptr;
    isChange = true;
    lastBgEffect = bgEffect;
    bgEffect = nullptr;
    std::vector<Handle<Node>> release;

    // A theme whose effect cannot be made is logged and leaves the old one on show.
    const std::string address = AAConst::GetUIAddress(effectName);
    // The load may answer after this routine was stopped, so its flags outlive the routine.
    const auto arrived = std::make_shared<bool>(false);
    // An empty address counts as failed from the start, so there is no request and no wait.
    const auto failed = std::make_shared<bool>(address.empty());
    if (*failed) {
        Debugger::LogDErrorFormat("the background effect {0} has no address", effectName);
    } else {
        // The parent and layer are fixed at the request. The parent is a handle, so if the point
        // is destroyed meanwhile the effect goes under this node instead.
        const Handle<Node> under = effectPoint;
        const int layer = baseCanvas + CUR_EFFECT_CANVAS;
        AASceneObjectPool::GetSceneObject(address,
                                          {this,
                                           [this, under, layer, effectName, arrived](Node* made) {
                                               if (made) {
                                                   made->SetName(effectName);
                                                   made->SetParent(under ? under.Get() : &GetNode());
                                                   made->SetAnchoredPosition({0, 0});
                                                   made->SetScale(1);
                                                   GameEffectMgr::SetLayer(made, layer);
                                                   bgEffect = made;
                                               }
                                               *arrived = true;
                                           }},
                                          {this, [failed] { *failed = true; }});
        co_await Until([&] { return *arrived || *failed; });
    }
    // Still null when the load failed or answered without a node. The old effect was not moved, so
    // taking its handle back is enough; neither the finish action nor the change event follows.
    if (!bgEffect) {
        bgEffect = lastBgEffect;
        lastBgEffect = nullptr;
        isChange = false;
        co_return;
    }

    std::vector<Handle<SpriteInStreamBind>> images;
    for (SpriteInStreamBind* image : ImagesUnder(bgEffect.Get())) {
        // Kept as handles because the effect can be destroyed during the waits below. On the first
        // showing the pictures keep their tint, as there is nothing to fade from.
        images.emplace_back(image);
        if (!isFirst) {
            Tint(*image, Color{1, 1, 1, 0});
        }
    }
    // Waits for the whole nested routine, so no picture is turned white before its load has
    // answered.
    co_await StartRoutine(LoadImages(images, needSave));
    co_await Seconds(CommonUIConst::TIME_DURATION_TINY);
    for (const Handle<SpriteInStreamBind>& image : images) {
        if (image) {
            Tint(*image, Color::White());
        }
    }

    if (isFirst) {
        isFirst = false;
    } else {
        // The old effect goes to the last point at full alpha, so it stays visible while the new
        // one fades in.
        if (lastBgEffect) {
            if (lastCanvasGroup) {
                lastCanvasGroup->alpha = 1;
            }
            if (lastEffectPoint) {
                lastBgEffect->SetParent(lastEffectPoint.Get());
            }
            release.push_back(lastBgEffect);
            const Handle<Node> old = lastBgEffect;
            TimeUpdateMgr::Instance().AddWaitSecondToPlay(changeTime, {this, [old] {
                                                                           if (old) {
                                                                               old->Destroy();
                                                                           }
                                                                       }});
        }
        if (bgEffect && nowCanvasGroup) {
            nowCanvasGroup->alpha = 0;
            // Not awaited, so it runs beside the alpha tween. With a changeTime of 0.5 the tints
            // stay at alpha 0 for 0.25 seconds and then take one second to come up.
            StartRoutine(FadeMaterials(Handle<Node>(&nowCanvasGroup->GetNode()), 1, 1, changeTime * 0.5f));
            Tweens::Alpha(*nowCanvasGroup, 1, changeTime).SetEase(bgBlendCurve);
        }
    }
    co_await Seconds(changeTime);

    if (finishChange) {
        // The member is emptied before the call, so a new action that this one registers through
        // FinishChange is not wiped. isChange is still true while it runs.
        Action<> finish = std::move(finishChange);
        finishChange = nullptr;
        finish();
    }
    isChange = false;
    for (const Handle<Node>& old : release) {
        if (old) {
            AASceneObjectPool::RecycleSceneObject(old.Get());
        }
    }
    // Comes after isChange is cleared, so a listener that asks IsChangeTheme() gets false.
    if (Events()) {
        Events()->Bus().Broadcast(kChangedEvent);
    }
}

Routine CommonBgItem::LoadImages(std::vector<Handle<SpriteInStreamBind>> images, bool needSave) {
    // Set to the full number before any load starts, since a load may answer at once. With three
    // handles of which one is dead, the dead one takes the count to 2 and the two answers take it
    // to 0.
    loadingSpriteCount = static_cast<int>(images.size());
    std::vector<SpriteInStreamBind*> present;
    for (const Handle<SpriteInStreamBind>& image : images) {
        if (!image) {
            --loadingSpriteCount;
            continue;
        }
        present.push_back(image.Get());
        // The bool in the answer is ignored, so either value counts the picture as done and lets
        // the change go on.
        image->LoadTextureFromSteamingAssets({this, [this](bool) { --loadingSpriteCount; }});
    }
    if (needSave) {
        // Written without waiting for the loads, and only with the pictures that still exist.
        Preferences::SetString(kLastBgPathKey, JoinPaths(present));
    }
    while (loadingSpriteCount > 0) {
        co_await NextFrame();
    }
    co_await NextFrame();
}

// targetValue only picks the direction: exactly 1 fades in, and another value fades out to alpha
// 0. The fade's time starts after delayTime.
Routine CommonBgItem::FadeMaterials(Handle<Node> point, float targetValue, float time, float delayTime) {
    if (!point) {
        co_return;
    }
    struct Faded {
        Handle<Graphic> graphic;
        std::shared_ptr<Material> material;
        Color recorded;
    };
    std::vector<Faded> faded;
    for (Graphic* graphic : point->GetComponentsInChildren<Graphic>()) {
        if (!graphic->material || !graphic->material->HasProperty(SHADER_COLOR_TXT)) {
            continue;
        }
        // Each graphic gets its own copy, because tinting a shared material would also change the
        // other graphics that use it.
        std::shared_ptr<Material> own = graphic->material->Clone();
        graphic->material = own;
        faded.push_back({Handle<Graphic>(graphic), own, own->GetColor(SHADER_COLOR_TXT)});
    }
    const auto apply = [&faded](float share, bool in) {
        for (Faded& one : faded) {
            if (!one.graphic) {
                continue;
            }
            Color color = one.recorded;
            // Scales the alpha the material started with instead of forcing it to 1. With a
            // recorded alpha of 0.8 and a share of 0.25, fading in gives 0.2 and fading out gives
            // 0.6.
            color.a = one.recorded.a * (in ? share : 1 - share);
            one.material->SetColor(SHADER_COLOR_TXT, color);
        }
    };
    const bool fadeIn = targetValue == 1;
    // Sets the starting look before the delay; without it a fade-in would show at full tint until
    // the delay ended.
    apply(0, fadeIn);
    if (delayTime > 0) {
        co_await Seconds(delayTime);
    }
    float timer = 0;
    while (true) {
        timer += Time::Delta();
        // A time of zero or less gives 1, so the end state is applied once and the loop stops.
        const float t = time > 0 ? std::clamp(timer / time, 0.0f, 1.0f) : 1.0f;
        apply(t, fadeIn);
        if (t >= 1) {
            break;
        }
        co_await NextFrame();
    }
}

void CommonBgItem::SetImage(const std::string& imageName, float changeTime) {
    if (!bgImg) {
        return;
    }
    SpriteRef sprite = AssetsPool::Instance().GetBgSprite(imageName);
    // While isFirst holds, the picture is replaced outright, even by a null sprite. Later a null
    // or unchanged sprite leaves the picture as it is.
    if (isFirst) {
        bgImg->sprite = sprite;
        bgImg->color = Color::White();
        return;
    }
    if (!sprite || sprite == bgImg->sprite) {
        return;
    }
    // The old picture moves to the last image at full colour, so there is something to see while
    // the new one comes up from transparent.
    if (lastBgImg) {
        lastBgImg->sprite = bgImg->sprite;
        lastBgImg->color = Color::White();
    }
    bgImg->sprite = sprite;
    bgImg->color = Color{1, 1, 1, 0};
    Tweens::Tint(*bgImg, Color::White(), changeTime).SetEase(bgBlendCurve);
}

void CommonBgItem::SetLastBg(SpriteRef sprite) {
    if (lastBgImg) {
        lastBgImg->sprite = std::move(sprite);
        lastBgImg->color = Color::White();
        lastBgImg->GetNode().SetActive(true);
    }
}

SpriteRef CommonBgItem::GetCurrentBg() const {
    return bgImg ? bgImg->sprite : nullptr;
}

// Makes a temporary copy of the effect just to learn which files its pictures use, then loads
// those files. When no node can be made, nothing happens.
void CommonBgItem::PreLoadBgImage(const BackgroundData* backgroundData) {
    if (!backgroundData || !backgroundData->configData) {
        return;
    }
    const std::string address = AAConst::GetUIAddress(backgroundData->configData->BgName);
    if (address.empty()) {
        return;
    }
    const Handle<Node> under = effectPoint;
    AASceneObjectPool::GetSceneObject(address, {this, [this, under](Node* made) {
                                                    if (!made) {
                                                        return;
                                                    }
                                                    made->SetParent(under ? under.Get() : &GetNode());
                                                    // Scale 0 and a layer far below the background's own
                                                    // lowest of -400 keep the temporary node out of
                                                    // sight.
                                                    GameEffectMgr::SetLayer(made, -1000);
                                                    made->SetScale(0);
                                                    std::vector<std::string> files;
                                                    // The paths are copied out first because the node is
                                                    // destroyed at the end of this callback while the
                                                    // files are still loading.
                                                    for (SpriteInStreamBind* image : ImagesUnder(made)) {
                                                        files.push_back(image->GetPath());
                                                    }
                                                    if (!files.empty()) {
                                                        StartRoutine(PreloadFiles(std::move(files)));
                                                    }
                                                    made->Destroy();
                                                }});
}

// Loads one file at a time, each after the previous one has answered and its frame has ended. The
// flag is shared because an answer can arrive after the routine was stopped. CleanResources runs
// once, after the last file.
Routine CommonBgItem::PreloadFiles(std::vector<std::string> files) {
    for (const std::string& file : files) {
        const auto done = std::make_shared<bool>(false);
        AssetsPool::Instance().LoadGameBgFromStreamingWebRequest(file, {this, [done](SpriteRef) { *done = true; }});
        co_await Until([&done] { return *done; });
        co_await EndOfFrame();
    }
    AssetsPool::Instance().CleanResources();
}

VELMORA_COMPONENT(CommonBgItem);

} // namespace Velmora

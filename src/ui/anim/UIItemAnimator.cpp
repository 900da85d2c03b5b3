#include "ui/anim/UIItemAnimator.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "data/config/SoundConfigManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace Velmora {

namespace {

std::string Lower(std::string_view name) {
    std::string lower(name);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

constexpr std::array<std::pair<std::string_view, ItemClip>, 11> kWords = {{{"open", ItemClip::Open},
                                                                           {"close", ItemClip::Close},
                                                                           {"invisible", ItemClip::Invisible},
                                                                           {"visible", ItemClip::Visible},
                                                                           {"toselect", ItemClip::ToSelect},
                                                                           {"select", ItemClip::Select},
                                                                           {"tonormal", ItemClip::ToNormal},
                                                                           {"disappear", ItemClip::Disappear},
                                                                           {"appear", ItemClip::Appear},
                                                                           {"loop", ItemClip::Loop},
                                                                           {"move", ItemClip::Move}}};

constexpr std::array<std::string_view, 3> kTipStates = {"Open", "Move", "Close"};

} // namespace

std::optional<ItemClip> UIItemAnimator::KindOfClip(std::string_view clipName) {
    const std::string lower = Lower(clipName);
    for (const auto& [word, kind] : kWords) {
        if (lower.find(word) != std::string::npos) {
            return kind;
        }
    }
    return std::nullopt;
}

void UIItemAnimator::FindClips() const {
    if (searched) {
        return;
    }
    searched = true;
    animator = GetNode().GetComponent<Animator>();
    if (!animator || !animator->controller) {
        return;
    }
    for (const auto& clip : animator->controller->clips) {
        if (const std::optional<ItemClip> kind = clip ? KindOfClip(clip->name) : std::nullopt) {
            found[static_cast<int>(*kind)] = true;
        }
    }
}

bool UIItemAnimator::HasClip(ItemClip kind) const {
    FindClips();
    return found[static_cast<int>(kind)] && animator && animator->controller && animator->HasState(EnumName(kind));
}

void UIItemAnimator::Play(ItemClip kind, Action<> finish, float endTime) {
    const std::uint64_t mine = ++serial;
    pending[static_cast<int>(kind)] = {std::move(finish), mine};
    // Without a state of the kind's name the clip cannot play, and nothing would call back.
    if (!HasClip(kind)) {
        Finish(kind, mine);
        return;
    }
    const AnimatorPlayback playback = animator->Play(EnumName(kind));
    if (endTime > 0) {
        After(endTime, {this, [this, kind, mine] { Finish(kind, mine); }});
    } else {
        playback.Then({this, [this, kind, mine] { Finish(kind, mine); }});
    }
}

void UIItemAnimator::Finish(ItemClip kind, std::uint64_t mine) {
    Pending& waiting = pending[static_cast<int>(kind)];
    if (waiting.serial != mine) {
        return;
    }
    Action<> finish = std::move(waiting.finish);
    waiting = {};
    if (finish) {
        finish();
    }
}

void CommonTipUIAnimation::Play(int kind, Action<> finish) {
    const std::uint64_t mine = ++serial;
    pending[kind] = std::move(finish);
    serials[kind] = mine;
    Animator* animator = GetComponent<Animator>();
    bool has = false;
    if (animator && animator->controller && animator->HasState(kTipStates[kind])) {
        const std::string word = Lower(kTipStates[kind]);
        for (const auto& clip : animator->controller->clips) {
            has = has || (clip && Lower(clip->name).find(word) != std::string::npos);
        }
    }
    if (!has) {
        Finish(kind, mine);
        return;
    }
    animator->Play(kTipStates[kind]).Then({this, [this, kind, mine] { Finish(kind, mine); }});
}

void CommonTipUIAnimation::Finish(int kind, std::uint64_t mine) {
    if (serials[kind] != mine) {
        return;
    }
    serials[kind] = 0;
    if (Action<> finish = std::exchange(pending[kind], nullptr)) {
        finish();
    }
}

void GradientColorYoyo::OnStart() {
    if (!Image) {
        Image = GetComponent<SpriteImage>();
    }
}

void GradientColorYoyo::OnUpdate() {
    if (Image) {
        Image->color = Color.Evaluate(std::abs(std::cos(static_cast<float>(Time::Now()))));
    }
}

void ImageAlphaAnimation::OnStart() {
    if (image) {
        image->color.a = StartAlpha;
    }
    StartRoutine(DoAlphaAnimation(AnimTime));
}

Routine ImageAlphaAnimation::DoAlphaAnimation(float animationTime) {
    const Velmora::Color recorded = image ? image->color : Velmora::Color::White();
    float elapsed = 0;
    while (animationTime > 0 && elapsed < animationTime) {
        elapsed += Time::Delta();
        const float p = std::clamp(elapsed / animationTime, 0.0f, 1.0f);
        co_await NextFrame();
        if (image) {
            image->color = {recorded.r, recorded.g, recorded.b, StartAlpha + p * (EndAlpha - StartAlpha)};
        }
    }
    if (image) {
        image->color = {recorded.r, recorded.g, recorded.b, EndAlpha};
    }
}

void ImageBreath::OnUpdate() {
    if (!image) {
        return;
    }
    float a = image->color.a;
    if (add) {
        a += speed * Time::Delta();
        if (a >= 1) {
            add = false;
        }
    } else {
        a -= speed * Time::Delta();
        if (a <= 0.3f) {
            add = true;
        }
    }
    image->color.a = std::clamp(a, 0.3f, 1.0f);
}

void SoundInAnimationItem::PlaySound(int soundId) {
    if (soundId > 0) {
        SoundConfigManager::Instance().PlayAudio(static_cast<SoundConfigEnum>(soundId));
    }
}

VELMORA_COMPONENT(UIItemAnimator);
VELMORA_COMPONENT(CommonTipUIAnimation);
VELMORA_COMPONENT(GradientColorYoyo);
VELMORA_COMPONENT(ImageAlphaAnimation);
VELMORA_COMPONENT(ImageBreath);
VELMORA_COMPONENT(SoundInAnimationItem);

} // namespace Velmora

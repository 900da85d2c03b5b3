#include "ui/anim/UIWindowBaseAnimation.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/scene/Node.h"

namespace Velmora {

std::optional<WindowClip> UIWindowBaseAnimation::KindOfClip(std::string_view clipName) {
    std::string lower(clipName);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // "invisible" comes before "visible", which every such name also holds.
    static constexpr std::array<std::pair<std::string_view, WindowClip>, 6> words = {
        {{"open", WindowClip::Open},
         {"close", WindowClip::Close},
         {"cover", WindowClip::Cover},
         {"reveal", WindowClip::Reveal},
         {"invisible", WindowClip::Invisible},
         {"visible", WindowClip::Visible}}};
    for (const auto& [word, kind] : words) {
        if (lower.find(word) != std::string::npos) {
            return kind;
        }
    }
    return std::nullopt;
}

void UIWindowBaseAnimation::FindClips() const {
    if (searched) {
        return;
    }
    searched = true;
    animator = GetNode().GetComponent<Animator>();
    if (!animator || !animator->controller) {
        return;
    }
    for (const auto& clip : animator->controller->clips) {
        if (const std::optional<WindowClip> kind = clip ? KindOfClip(clip->name) : std::nullopt) {
            found[static_cast<int>(*kind)] = true;
        }
    }
}

bool UIWindowBaseAnimation::HasClip(WindowClip kind) const {
    FindClips();
    return found[static_cast<int>(kind)] && animator && animator->controller && animator->HasState(EnumName(kind));
}

void UIWindowBaseAnimation::PlayClip(WindowClip kind, Action<> finish) {
    const std::uint64_t mine = ++serial;
    pending[static_cast<int>(kind)] = {std::move(finish), mine};
    if (!HasClip(kind)) {
        Finish(kind, mine);
        return;
    }
    const AnimatorPlayback playback = animator->Play(EnumName(kind));
    if (kind == WindowClip::Open && isFirstShowOpenAni) {
        // The clip's first pose is in place before the window is first drawn.
        animator->Update(0);
        isFirstShowOpenAni = false;
    }
    playback.Then({this, [this, kind, mine] { Finish(kind, mine); }});
}

void UIWindowBaseAnimation::Finish(WindowClip kind, std::uint64_t mine) {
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

VELMORA_COMPONENT(UIWindowBaseAnimation);

} // namespace Velmora

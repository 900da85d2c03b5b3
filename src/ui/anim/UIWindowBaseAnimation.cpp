#include "ui/anim/UIWindowBaseAnimation.h"

#include "engine/scene/Node.h"

namespace Velmora {

namespace {

// "invisible" comes before "visible", which every such name also holds.
constexpr std::array<std::string_view, 6> kWindowWords = {"open", "close", "cover", "reveal", "invisible", "visible"};

} // namespace

std::optional<WindowClip> UIWindowBaseAnimation::KindOfClip(std::string_view clipName) {
    static constexpr std::array<WindowClip, 6> kinds = {WindowClip::Open,   WindowClip::Close,     WindowClip::Cover,
                                                        WindowClip::Reveal, WindowClip::Invisible, WindowClip::Visible};
    const std::optional<size_t> found = FirstWordIn(clipName, kWindowWords);
    return found ? std::optional(kinds[*found]) : std::nullopt;
}

void UIWindowBaseAnimation::FindClips() const {
    if (searched) {
        return;
    }
    searched = true;
    animator = GetNode().GetComponent<Animator>();
    MarkClipKinds(animator, kWindowWords, found);
}

bool UIWindowBaseAnimation::HasClip(WindowClip kind) const {
    FindClips();
    return found[static_cast<int>(kind)] && animator && animator->controller && animator->HasState(EnumName(kind));
}

void UIWindowBaseAnimation::PlayClip(WindowClip kind, Action<> finish) {
    const size_t index = static_cast<size_t>(kind);
    const std::uint64_t mine = pending.Wait(index, std::move(finish));
    if (!HasClip(kind)) {
        pending.Finish(index, mine);
        return;
    }
    const AnimatorPlayback playback = animator->Play(EnumName(kind));
    if (kind == WindowClip::Open && isFirstShowOpenAni) {
        // The clip's first pose is in place before the window is first drawn.
        animator->Update(0);
        isFirstShowOpenAni = false;
    }
    playback.Then({this, [this, index, mine] { pending.Finish(index, mine); }});
}

VELMORA_COMPONENT(UIWindowBaseAnimation);

} // namespace Velmora

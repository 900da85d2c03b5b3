/*
 * Drives progress bars and the red badge of buttons. UpdateProgress stops any running roll, then
 * either sets the image's fill or stretches its node, at once or over customAnimTime. A stretched
 * bar moves its glow along on each step and hides it at the end. The badge is independent of the
 * bar and switches between a mark and a number.
 */
#include "home/views/BaseProgressBarUIController.h"

#include <algorithm>
#include <cmath>

#include "data/config/SoundConfigManager.h"

namespace Velmora {

void BaseProgressBarUIController::UpdateProgress(float value, bool withAnim, Action<> callBackIfAnim) {
    if (!progressBar) {
        return;
    }
    tween.Kill();
    const auto call = [callBackIfAnim] {
        if (callBackIfAnim) {
            callBackIfAnim();
        }
    };
    const auto startMoving = [this] {
        ShowProgressEffect(true);
        if (withProgressSound) {
            SoundConfigManager::PlayAudio("au_common_ProgressBar");
        }
    };
    if (progressType == ProgressType::FillAmount) {
        if (!withAnim) {
            progressBar->fillAmount = value;
            return;
        }
        startMoving();
        const Handle<SpriteImage> bar = progressBar;
        tween = Tweens::Value<float>(*progressBar, progressBar->fillAmount, value, customAnimTime, [bar](float fill) {
                    if (bar) {
                        bar->fillAmount = fill;
                    }
                }).OnComplete({this, call});
        return;
    }
    Node& barNode = progressBar->GetNode();
    const float height = barNode.Size().y;
    // Near zero the image is hidden, since the minimum width would otherwise leave a stub. This
    // path skips the roll, its sound and its glow, and runs the callback directly even when
    // animation was asked for.
    if (std::abs(value) < 1e-5f) {
        progressBar->SetActive(false);
        barNode.SetSize({maxWidth * value, height});
        call();
        return;
    }
    progressBar->SetActive(true);
    // With widths 20 to 200, a value of 0.05 gives 10 and is raised to 20, 0.5 gives 100, and 1.2
    // is cut to 200. The inner max keeps the upper bound from falling below the lower one, which
    // std::clamp does not allow.
    const float width = std::clamp(maxWidth * value, minWidth, std::max(minWidth, maxWidth));
    if (!withAnim) {
        barNode.SetSize({width, height});
        return;
    }
    startMoving();
    tween = Tweens::Size(barNode, {width, height}, customAnimTime)
                .OnStep({this, [this] { UpdateBarEffectPosition(); }})
                .OnComplete({this, [this, call] {
                                 // The glow goes off before the callback, so a callback that
                                 // starts another roll keeps the glow that roll switches on.
                                 ShowProgressEffect(false);
                                 call();
                             }});
}

void BaseProgressBarUIController::UpdateDisplayContent(const std::string& strContent) {
    if (contentText) {
        contentText->SetText(strContent);
    }
}

void BaseProgressBarUIController::PlayAnimOnDisplayContentChange() {
    if (!contentText) {
        return;
    }
    Node& label = contentText->GetNode();
    // A pop still running is stopped first, so quick changes do not leave two animations pulling
    // at the scale.
    Tweens::Kill(label);
    Sequence pop = Tweens::NewSequence(label);
    pop.Append(Tweens::Scale(label, 1.6f, 0.12f)).Append(Tweens::Scale(label, 1.0f, 0.12f));
}

void BaseProgressBarUIController::ShowProgressEffect(bool isShow) {
    if (progressEffect) {
        progressEffect->SetActive(isShow);
    }
}

void BaseProgressBarUIController::UpdateBarEffectPosition() {
    if (progressType != ProgressType::RectSize || !progressEffect || !progressBar) {
        return;
    }
    const Node& bar = progressBar->GetNode();
    // The glow sits one bar width right of the bar's position: a bar at x 10 and 100 wide puts it
    // at 110.
    progressEffect->SetLocalPosition(bar.LocalPosition() + Vec2(bar.Size().x, 0));
}

void RedPointItem::ShowRedPoint(bool isShow, int showNum) {
    if (redPointLayer) {
        redPointLayer->SetActive(isShow);
    }
    // Hiding stops here and leaves the mark and number as they were; the next showing sets both
    // again.
    if (!isShow) {
        return;
    }
    if (exclamationMark) {
        exclamationMark->SetActive(showNum <= 0);
    }
    if (tipNumText) {
        // Mark and number exclude each other: 3 shows the number alone, 0 the mark alone.
        tipNumText->SetActive(showNum > 0);
        if (showNum > 0) {
            tipNumText->SetText(std::to_string(showNum));
        }
    }
}

VELMORA_COMPONENT(BaseProgressBarUIController);
VELMORA_COMPONENT(RedPointItem);

} // namespace Velmora

#include "table/views/level/AddScoreEffect.h"

#include "data/config/TextConfigManager.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"

namespace Velmora {

std::string AddScoreEffect::ScoreText(int deltaScore) {
    const std::string number = (deltaScore > 0 ? "+" : "") + std::to_string(deltaScore);
    return TextConfigManager::GetScoreSpriteText(number);
}

void AddScoreEffect::ShowAddScore(int deltaScore) {
    if (deltaScore == 0) {
        return;
    }
    if (scoreText) {
        scoreText->SetText(ScoreText(deltaScore));
    }
    if (animator) {
        animator->Play("ScoreAdd");
        // The first pose at once: a pooled pop-up would otherwise stand where its last rise ended for a frame, and
        // be placed by that.
        animator->Update(0);
    }
}

void AddScoreEffect::SetSortOrder(int sortingOrder) {
    if (contentCanvas) {
        contentCanvas->sortingOrder = sortingOrder;
    }
}

Rect AddScoreEffect::ShownBounds() const {
    const Vec2 at = GetNode().LocalPosition();
    if (!scoreText) {
        return {at, at};
    }
    // The number's own rise is its label's node moving within the effect.
    const Rect text = scoreText->TextBounds();
    const Vec2 offset = at + scoreText->GetNode().LocalPosition();
    return {text.min + offset, text.max + offset};
}

VELMORA_COMPONENT(AddScoreEffect);

} // namespace Velmora

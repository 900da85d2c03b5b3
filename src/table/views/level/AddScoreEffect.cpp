#include "table/views/level/AddScoreEffect.h"

#include "data/config/TextConfigManager.h"
#include "engine/anim/Animator.h"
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
    }
}

void AddScoreEffect::SetSortOrder(int sortingOrder) {
    if (contentCanvas) {
        contentCanvas->sortingOrder = sortingOrder;
    }
}

VELMORA_COMPONENT(AddScoreEffect);

} // namespace Velmora

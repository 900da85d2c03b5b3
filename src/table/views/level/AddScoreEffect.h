#pragma once

#include "engine/scene/Component.h"
#include "table/views/PlaygroundEffects.h"

namespace Velmora {

class Animator;
class Canvas;
class Label;

/// The score a move earned or cost (+15, -10), drawn in the score digits' pictures over the card that caused it.
/// The card table places it and takes it away after a second.
class AddScoreEffect : public Component, public IAddScoreEffect {
public:
    /// Nothing for 0; otherwise the signed number, then "ScoreAdd".
    void ShowAddScore(int deltaScore) override;
    void SetSortOrder(int sortingOrder) override;
    Rect ShownBounds() const override;

    /// The text of a change: each character of the signed number as a score sprite.
    static std::string ScoreText(int deltaScore);

    Handle<Label> scoreText;
    Handle<Canvas> contentCanvas;
    Handle<Animator> animator;
    VELMORA_FIELDS(scoreText, contentCanvas, animator)
};

} // namespace Velmora

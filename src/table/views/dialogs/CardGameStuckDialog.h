#pragma once

#include <memory>

#include "ui/window/UIWindowBase.h"

namespace Velmora {

class Button;
class Label;
class SpriteImage;
struct GameStuckUIData;

/// The window that says no move is left. Its one use button wears the look of how the magic stick is had (free on
/// the tutorial level, for a video when one is ready, else for coins); give-up first warns what a player past the
/// third level would lose, and gives up on the second press.
class CardGameStuckDialog : public UIWindowBase {
public:
    void InitExternalData(const std::any& data) override;

    void SetStage(int stage);
    int Stage() const { return stage; }
    void UpdateAllButtonsState();

    Handle<Button> rvButton;
    Handle<Button> giveUpButton;
    Handle<Node> freeGo;
    Handle<Node> rvGo;
    Handle<Node> goldGo;
    Handle<Label> goldNum;
    Handle<Node> magicImg;
    Handle<SpriteImage> iconImg;
    Handle<Label> contentText;
    VELMORA_FIELDS(rvButton, giveUpButton, freeGo, rvGo, goldGo, goldNum, magicImg, iconImg, contentText)

    /// What giving up could cost the player, as far as the loss picture cares.
    struct LossState {
        bool bingoRuns = false;
        bool puzzleRuns = false;
        bool puzzleFragmentCollected = false;
        /// The season pass is open to the player and not yet at its top level.
        bool passOpen = false;
    };
    /// The picture of what giving up would lose: the running event's prize, else the pass, else stars.
    static const char* LossIconName(const LossState& state);

private:
    void OnRvBtnClick();
    void OnGiveUpBtnClick();
    void OnCloseClick();
    /// The loss picture for the game's present state.
    static const char* LossIconName();

    std::shared_ptr<GameStuckUIData> uiData;
    int stage = 1;
    VELMORA_ACTIONS(OnRvBtnClick, OnGiveUpBtnClick, OnCloseClick)
};

} // namespace Velmora

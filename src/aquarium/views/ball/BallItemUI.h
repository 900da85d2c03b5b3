#pragma once

#include "engine/scene/Component.h"

namespace Velmora {

class PhysicsBody;
class SpriteImage;

/// One capsule of the ball machine, or the one that drops out: the fish inside in its rarity's frame, a "new" mark,
/// and a light that stays upright while the capsule rolls. A capsule in the machine carries a rigid body with a circle
/// collider, which the machine window switches on and off.
class BallItemUI : public Component {
public:
    /// The fish's frame of each rarity, with the fish's picture in it; only its rarity's frame shows.
    Handle<Node> commonObj;
    Handle<Node> rareObj;
    Handle<Node> epicObj;
    Handle<SpriteImage> commonImg;
    Handle<SpriteImage> rareImg;
    Handle<SpriteImage> epicImg;
    Handle<Node> newObj;
    Handle<Node> gloss;
    Handle<PhysicsBody> body;
    VELMORA_FIELDS(commonObj, rareObj, epicObj, commonImg, rareImg, epicImg, newObj, gloss, body)

    /// `isBallOut`: the drawn capsule, marked while the player holds fewer than two of the fish (the one just won
    /// included); a capsule still in the machine is marked while the player has none.
    void InitData(int id, bool isBallOut);
    int FishId() const { return fishId; }

private:
    void OnLateUpdate() override;

    int fishId = 0;
};

/// One fish of the ball machine's draw row or of the fishing window's catches: the fish on a tile of its rarity's
/// colour, with the rarity's marker, and "new" while the player holds fewer than two. Unique and common fish look
/// alike.
class BallRewardItemUI : public Component {
public:
    Handle<Node> commonObj;
    Handle<Node> rareObj;
    Handle<Node> epicObj;
    Handle<SpriteImage> fishImg;
    Handle<Node> newObj;
    Handle<SpriteImage> bg;
    VELMORA_FIELDS(commonObj, rareObj, epicObj, fishImg, newObj, bg)

    void InitData(int id);
    int FishId() const { return fishId; }

private:
    int fishId = 0;
};

} // namespace Velmora

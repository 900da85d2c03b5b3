#pragma once

#include "assets/sound/SoundPlayers.h"
#include "framework/Singleton.h"

namespace Velmora {

/// The game's sound manager: players are instances of the "AASoundItem" template from the address pool, and clips
/// come through the pool by sound name, both on later frames. Its pauses reach the background music too.
class AASoundMgr : public SoundPlayers, public Singleton<AASoundMgr> {
public:
    void LoadClip(AASoundItem* item, const std::string& soundName, Action<bool> done) override;

protected:
    void MakePlayer(Action<Node*> made) override;
    void GiveBack(AASoundItem* item) override;
    void PauseMusic(bool paused) override;
};

} // namespace Velmora

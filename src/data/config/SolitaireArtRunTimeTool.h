#pragma once

#include <vector>

#include "data/config/ConfigRecords.h"
#include "engine/scene/Component.h"

namespace Velmora {

/// Sorts rows of the art table into groups by the prefix of their key, for looking over the card table's tuning in
/// the running game. Nothing in the game fills it; a tuning tool hands it rows and reads them back.
class SolitaireArtRunTimeTool : public Component {
public:
    std::vector<SolitaireArtConfig> designInfos;
    std::vector<SolitaireArtConfig> commonInfos;
    std::vector<SolitaireArtConfig> initInfos;
    std::vector<SolitaireArtConfig> dealInfos;
    std::vector<SolitaireArtConfig> deskInfos;
    std::vector<SolitaireArtConfig> finalInfos;
    VELMORA_FIELDS(designInfos, commonInfos, initInfos, dealInfos, deskInfos, finalInfos)

    /// Into the group of "Design_", "Common_", "Init_", "Deal_", "Desk_" or "Final_"; any other key is left out.
    void FillData(const SolitaireArtConfig& item);
    /// Every group, joined in the order above.
    std::vector<SolitaireArtConfig> GetAllItemInView() const;
    void ClearData();
};

} // namespace Velmora

/*
 * Files rows into six public lists by key prefix and joins them again; rows are appended with no
 * look for duplicates, so filling twice without ClearData in between doubles them.
 */
#include "data/config/SolitaireArtRunTimeTool.h"

#include <string_view>

namespace Velmora {

void SolitaireArtRunTimeTool::FillData(const SolitaireArtConfig& item) {
    const std::pair<std::string_view, std::vector<SolitaireArtConfig>*> groups[] = {
        {"Design_", &designInfos}, {"Common_", &commonInfos}, {"Init_", &initInfos},
        {"Deal_", &dealInfos},     {"Desk_", &deskInfos},     {"Final_", &finalInfos}};
    for (const auto& [prefix, list] : groups) {
        if (item.Key.starts_with(prefix)) {
            list->push_back(item);
            // No prefix here begins another, so the first match is the only one and the order of
            // the table doesn't matter.
            return;
        }
    }
}

std::vector<SolitaireArtConfig> SolitaireArtRunTimeTool::GetAllItemInView() const {
    std::vector<SolitaireArtConfig> all;
    for (const auto* list : {&designInfos, &commonInfos, &initInfos, &dealInfos, &deskInfos, &finalInfos}) {
        all.insert(all.end(), list->begin(), list->end());
    }
    return all;
}

void SolitaireArtRunTimeTool::ClearData() {
    for (auto* list : {&designInfos, &commonInfos, &initInfos, &dealInfos, &deskInfos, &finalInfos}) {
        list->clear();
    }
}

VELMORA_COMPONENT(SolitaireArtRunTimeTool);

} // namespace Velmora

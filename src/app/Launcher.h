#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Velmora {

/// A stand-alone way into the game for a scene that is not on the start-up road: when it is made and no entry
/// object stands yet, it builds one from `gameEntryTemplate` and names it "GameEntry", as the launch screen does.
class Launcher : public Component {
public:
    /// The entry object's template, by name or address in the pack.
    std::string gameEntryTemplate;
    VELMORA_FIELDS(gameEntryTemplate)

protected:
    void OnCreate() override;
};

} // namespace Velmora

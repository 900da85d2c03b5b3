#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/text/Label.h"
#include "engine/ui/EventSystem.h"

namespace Velmora {

/// Makes the `<link=...>` runs of a rich text label tappable: pressing one tells `PressAction` its id, lifting the
/// finger tells `UpAction`, and a tap opens the link in the system browser. Ids without a web scheme are taken as
/// plain http addresses; whatever is not a web address then is left unopened.
class PrivateClick : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    static constexpr std::string_view PRESS_COLOR = "#FF7500";

    Handle<Label> allWordInfo;
    VELMORA_FIELDS(allWordInfo)

    Action<const std::string&> PressAction;
    Action<> UpAction;

    /// The address a tapped link id opens.
    static std::string AddressOf(std::string_view linkId);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    std::string LinkUnder(const PointerEvent& event) const;
};

} // namespace Velmora

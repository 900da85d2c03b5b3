// The measuring half of TextLengthTool, which needs the text engine and so lives with the scene utilities.
#include "engine/text/Label.h"
#include "utils/ScreenAdapt.h"

namespace Velmora {

float TextLengthTool::GetTextLength(Label* targetLabel, std::string_view info, int fontSize) {
    if (targetLabel == nullptr) {
        return 0;
    }
    targetLabel->SetText(std::string(info));
    targetLabel->fontSize = static_cast<float>(fontSize);
    return targetLabel->PreferredSize().x;
}

} // namespace Velmora

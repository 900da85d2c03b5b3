#include "utils/scene/TextLengthTool.h"

#include <string>

#include "engine/text/Label.h"

namespace Velmora {

void TextLengthTool::OnCreate() {
    // The label only measures: whatever it was last asked about never shows.
    if (TargetLabel) {
        TargetLabel->SetEnabled(false);
    }
}

float TextLengthTool::GetTextLength(std::string_view info, int fontSize) {
    Label* label = TargetLabel.Get();
    if (label == nullptr) {
        return 0;
    }
    label->SetText(std::string(info));
    label->fontSize = static_cast<float>(fontSize);
    return label->PreferredSize().x;
}

int TextLengthTool::GetTextScale(std::string_view info, int fontSize, float targetLength) {
    if (!TargetLabel) {
        return fontSize;
    }
    return GetTextScale(fontSize, targetLength, [&](int size) { return GetTextLength(info, size); });
}

int TextLengthTool::GetTextScale(int fontSize, float targetLength, const std::function<float(int size)>& measure) {
    if (fontSize < 20) {
        return fontSize;
    }
    for (int size = fontSize; size >= 20; --size) {
        if (measure(size) <= targetLength) {
            return size;
        }
    }
    return 19;
}

VELMORA_COMPONENT(TextLengthTool);

} // namespace Velmora

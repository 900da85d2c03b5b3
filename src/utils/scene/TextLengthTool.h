#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"
#include "framework/SceneSingleton.h"

namespace Velmora {

class Label;

/// Measures texts on a label of its own that is never drawn, so that a window can pick, before it shows a text, the
/// largest font size at which it keeps to one line of a given width. The main scene's window manager carries it with
/// the body text's style; made on demand it has no label, and every size stands unmeasured.
class TextLengthTool : public Component, public SceneSingleton<TextLengthTool> {
public:
    Handle<Label> TargetLabel;
    VELMORA_FIELDS(TargetLabel)

    /// The width `info` takes at `fontSize`; 0 without a label.
    float GetTextLength(std::string_view info, int fontSize);
    /// The largest size from `fontSize` down to 20 at which `info` is at most `targetLength` wide; 19 when none is,
    /// a start below 20 unmeasured, and `fontSize` without a label.
    int GetTextScale(std::string_view info, int fontSize, float targetLength);

    /// The search itself, over any measure of the width at a size.
    static int GetTextScale(int fontSize, float targetLength, const std::function<float(int size)>& measure);

protected:
    void OnCreate() override;
};

} // namespace Velmora

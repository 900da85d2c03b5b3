#pragma once

#include <string>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/core/Fields.h"

namespace Velmora {

/// A call that a clip makes when its playhead passes `time`: an action of the components on the animator's node,
/// such as "PlayPop", or "SendFrameMessage" with the argument "open_end".
struct AnimationEvent {
    float time = 0;
    std::string function;
    /// Empty for none; otherwise the action's parameter as text, a number or a name.
    std::string argument;
    VELMORA_FIELDS(time, function, argument)

    /// "Function" or "Function(argument)", as ActionList takes it.
    std::string Call() const { return argument.empty() ? function : function + "(" + argument + ")"; }
};

/// One animated number: a field of a component on the node at `path` below the animator's node ("" is the node
/// itself). `component` is a registered class name, or empty for the node's own properties: "active", "position",
/// "anchoredPosition", "scale", "rotation" and "size". A vector or colour field takes ".x", ".y", ".z" or ".r", ".g",
/// ".b", ".a" after its name for one part; without one, every part gets the same value (a uniform scale). A flag is on
/// above one half; a whole number is rounded.
struct ClipCurve {
    std::string path;
    std::string component;
    std::string field;
    Curve curve;
    VELMORA_FIELDS(path, component, field, curve)
};

/// A stretch of animation: curves over fields, and events. A controller's clips are shared by every animator that
/// uses it, so an event added at run time reaches them all.
///
/// In JSON:
///     {"name": "open", "length": 0.3, "frameRate": 60,
///      "curves": [{"path": "Panel", "field": "scale", "curve": [[0, 0.8, 0, 0], [0.2, 1.05], [0.3, 1, 0, 0]]},
///                 {"component": "CanvasGroup", "field": "alpha", "curve": [[0, 0], [0.15, 1]]}],
///      "events": [{"time": 0.3, "function": "SendFrameMessage", "argument": "open_end"}]}
/// A length of 0 or none is the time of the last key or event.
class AnimationClip {
public:
    std::string name;
    float length = 0;
    /// What the clip was authored at; sampling is not tied to it.
    float frameRate = 60;
    std::vector<ClipCurve> curves;
    std::vector<AnimationEvent> events;
    VELMORA_FIELDS(name, length, frameRate, curves, events)

    float Length() const;
    void AddEvent(AnimationEvent event) { events.push_back(std::move(event)); }
};

} // namespace Velmora

#pragma once

#include "framework/Utility.h"

namespace Velmora {

/// A logic module of the framework: the event bus, the state machines, the scenes and the procedures. The entry
/// object drives every module once a frame, in descending priority.
class VelmoraModule : public Reflected {
public:
    virtual int Priority() const { return 0; }
    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void Shutdown() = 0;
};

} // namespace Velmora

#pragma once

#include <string>

#include "engine/core/PerRun.h"

namespace Velmora {

/// One lazily made instance of a plain class T for the run: `T::Instance()`. Main thread only.
template <class T>
class Singleton {
public:
    static T& Instance() { return PerRun<T>(); }
    static bool HasInstance() { return PerRunIfMade<T>() != nullptr; }
};

} // namespace Velmora

#pragma once

namespace Velmora {

/// An abstract base for window records. The records are plain classes and none derives from it.
class UIBaseData {
public:
    virtual ~UIBaseData() = 0;
};

inline UIBaseData::~UIBaseData() = default;

} // namespace Velmora

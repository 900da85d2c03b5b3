#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Json.h"

namespace Velmora {

VELMORA_ENUM(AnalyticsType, eAnalyticsType_EventAnalytics = 1);

/// What an analytics layer is started with: its kind and the caller's own data.
struct AnalyticsUserDefineData {
    AnalyticsType analyticsType = AnalyticsType::eAnalyticsType_EventAnalytics;
    std::any paras;
};

/// An analytics layer behind the platform manager. The game's analytics go through the facade instead, so nothing
/// installs one; the holder is kept for a layer that wants the manager's start-up.
class IAnalyticsInterface {
public:
    virtual ~IAnalyticsInterface() = default;
    virtual void Init(const std::any& paras) = 0;
    virtual void SetDebug(bool isDebug) = 0;
    virtual void LogEvent(const std::string& eventName, const Json& paras) = 0;
    virtual void UpdateAllUserData(const Json& properties) = 0;
};

/// The base an analytics layer derives from.
class AnalyticsBaseDelegates : public IAnalyticsInterface {
public:
    void Init(const std::any& paras) override = 0;
    void LogEvent(const std::string& eventName, const Json& paras) override = 0;
    void SetDebug(bool isDebug) override = 0;
    void UpdateAllUserData(const Json& properties) override = 0;
};

/// Holds the one analytics layer and its kind, and starts it with each record handed over; a layer that throws
/// while starting is logged and kept.
class AnalyticsManager {
public:
    void InitAnalytics(std::shared_ptr<IAnalyticsInterface> newLayer, const AnalyticsUserDefineData& data);
    IAnalyticsInterface* Layer() const { return layer.get(); }
    AnalyticsType Type() const { return type; }

private:
    AnalyticsType type = AnalyticsType::eAnalyticsType_EventAnalytics;
    std::shared_ptr<IAnalyticsInterface> layer;
};

} // namespace Velmora

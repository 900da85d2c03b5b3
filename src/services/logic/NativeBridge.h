#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Json.h"

namespace Velmora {

enum class NetworkReachability { NotReachable, CarrierData, LocalNetwork };

enum class EShareResult { EShare_Unknown = 0, EShare_Success = 1, EShare_Failed = 2 };

struct ShareRequest {
    std::string filePath;
    std::string subject;
    std::string text;
};

struct Acceleration {
    float x = 0, y = 0, z = 0;
};

/// The app's own native helper classes on the device, reached by class and static method name, and the device
/// readings the engine would otherwise give. Calls answer at once, on the main thread.
class NativeBridge {
public:
    virtual ~NativeBridge() = default;

    /// `arguments` is an array; the answer is null for a method without a result, or one nobody knows.
    virtual Json CallStatic(const std::string& className, const std::string& method, const Json& arguments) = 0;

    virtual NetworkReachability Reachability() = 0;
    virtual Acceleration DeviceAcceleration() = 0;
    /// The answer, with the name of the chosen target, comes on a later frame.
    virtual void Share(const ShareRequest& request, Action<EShareResult, std::string> done) = 0;
};

/// The native classes and their methods, as the app's own native part names them.
namespace NativeClasses {
inline constexpr const char* kUtils = "com.tavrin.velmora.Utils";
inline constexpr const char* kScreenInfo = "com.tavrin.velmora.ScreenInfo";
inline constexpr const char* kInfoDialog = "com.tavrin.velmora.InfoDialog";
} // namespace NativeClasses

} // namespace Velmora

#pragma once

#include <functional>
#include <string>

#include "framework/Singleton.h"

namespace Velmora {

/// The advertising-identifier permission of a phone. A desktop has no such id and never asks: the id is empty, the
/// state is "not determined" (−1) and a request answers at once with that state. The partner rules make the one
/// instance as they start.
class IOSIdfaTracking : public Singleton<IOSIdfaTracking> {
public:
    static constexpr int kNotDetermined = -1;

    void Init() {}
    std::string GetIdfa() const { return {}; }
    void RequestIdfaAuth() {}
    void RequestIdfaAuth(const std::function<void(int)>& callback) {
        if (callback) {
            callback(kNotDetermined);
        }
    }
    int GetIdfaAuthStatus() const { return kNotDetermined; }
};

} // namespace Velmora

#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "services/logic/NativeBridge.h"
#include "services/logic/OutsideServices.h"
#include "services/logic/UrlOpener.h"

namespace Velmora {

/// A device whose native methods answer from a table, noting every call, and a link opener that notes each link.
/// Install() puts both into the run's services and hands back the bridge.
class FakeNativeBridge : public NativeBridge {
public:
    struct Call {
        std::string className;
        std::string method;
        Json arguments;
    };

    Json CallStatic(const std::string& className, const std::string& method, const Json& arguments) override {
        calls.push_back({className, method, arguments});
        const auto found = answers.find(className + "." + method);
        return found == answers.end() ? Json() : found->second;
    }
    NetworkReachability Reachability() override { return reachability; }
    Acceleration DeviceAcceleration() override { return acceleration; }
    void Share(const ShareRequest& request, Action<EShareResult, std::string> done) override {
        shared.push_back(request);
        pendingShare = std::move(done);
    }

    std::vector<std::string> Methods() const {
        std::vector<std::string> names;
        for (const auto& call : calls) {
            names.push_back(call.method);
        }
        return names;
    }

    std::map<std::string, Json> answers;
    std::vector<Call> calls;
    NetworkReachability reachability = NetworkReachability::LocalNetwork;
    Acceleration acceleration{0, -1, 0};
    std::vector<ShareRequest> shared;
    Action<EShareResult, std::string> pendingShare;
};

class FakeOpener : public UrlOpener {
public:
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return IsOpenableUrl(url);
    }
    std::vector<std::string> opened;
};

struct FakeDevice {
    FakeNativeBridge* native = nullptr;
    FakeOpener* opener = nullptr;
};

/// Installs a fake device and opener as the run's services, covering the game while `covers` says so.
inline FakeDevice InstallFakeDevice(std::function<bool()> covers = nullptr) {
    OutsideServices services;
    auto native = std::make_unique<FakeNativeBridge>();
    auto opener = std::make_unique<FakeOpener>();
    FakeDevice device{native.get(), opener.get()};
    services.native = std::move(native);
    services.opener = std::move(opener);
    services.coversGame = std::move(covers);
    InstallServices(std::move(services));
    return device;
}

} // namespace Velmora

#pragma once

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "services/logic/OutsideServices.h"
#include "services/platform/DesktopServices.h"
#include "services/platform/ServiceCards.h"
#include "support/engine/EngineTest.h"

namespace Velmora {

/// The stand-ins over a fresh data directory, with headless cards. Restart makes them anew over the same directory,
/// as the next start of the game would.
class StandInTest : public EngineTest {
protected:
    StandInTest() { Start(); }
    ~StandInTest() override { services = {}; }

    void Start() {
        services = {};
        cards = MakeHeadlessCards();
        DesktopServicesOptions options;
        options.dataDirectory = directory.Path();
        options.product = [](const std::string& id) -> std::optional<DesktopProduct> {
            if (id == "coins_199") {
                return DesktopProduct{199, "A pile of coins"};
            }
            return id == "remove_ads" ? std::optional<DesktopProduct>(DesktopProduct{499, ""}) : std::nullopt;
        };
        options.cards = cards;
        services = MakeDesktopServices(options);
    }

    void Steer(const Json& steering) { Files::Replace(directory.Path() / "services.json", steering.dump()); }

    /// Every journal line, oldest first.
    std::vector<Json> Journal() const {
        std::vector<Json> lines;
        std::ifstream in(directory.Path() / "services.jsonl");
        for (std::string line; std::getline(in, line);) {
            lines.push_back(Json::parse(line));
        }
        return lines;
    }

    /// "service.op" of each journal line of those services (all when empty).
    std::vector<std::string> Ops(const std::vector<std::string>& of = {}) const {
        std::vector<std::string> ops;
        for (const auto& line : Journal()) {
            const auto service = line["service"].get<std::string>();
            if (of.empty() || std::find(of.begin(), of.end(), service) != of.end()) {
                ops.push_back(service + "." + line["op"].get<std::string>());
            }
        }
        return ops;
    }

    Json Record(const std::string& name) const {
        const auto text = Files::Read(directory.Path() / name);
        return text ? Json::parse(*text) : Json::object();
    }

    Files::TemporaryDirectory directory;
    std::shared_ptr<ServiceCards> cards;
    OutsideServices services;
};

} // namespace Velmora

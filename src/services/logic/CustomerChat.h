#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Json.h"

namespace Velmora {

struct CustomerChatSetup {
    /// Kept by the service; it never reaches a log.
    std::string appKey;
    std::string appId;
    std::string domain;
};

/// The customer-service chat. Start answers on a later frame with a success flag and the service's message; the
/// conversation is the service's own screen.
class CustomerChat {
public:
    virtual ~CustomerChat() = default;

    virtual void Start(const CustomerChatSetup& setup, const Json& user, Action<bool, std::string> started) = 0;
    virtual void UpdateUser(const Json& user) = 0;
    /// The conversation screen, opened at an entrance of the game with a welcome line.
    virtual void ShowConversation(const std::string& entranceId, const std::string& welcome) = 0;
    virtual bool IsConversationOpen() const = 0;
};

} // namespace Velmora

#pragma once

#include <string>
#include <vector>

#include "framework/EventManager.h"

namespace Velmora {

/// The unread state of the customer-service chat, as the event bus tells it: "new_support_msg" with a count, and
/// "all_support_msg_read". Nothing in the game feeds it yet, so it stays at no new message.
class CustomerService : public IEventObserver {
public:
    static constexpr const char* kNewMessage = "new_support_msg";
    static constexpr const char* kAllRead = "all_support_msg_read";

    /// Listens on the game's bus and starts at no new message.
    void Init();
    std::vector<std::string> ListEventInterests() override { return {kNewMessage, kAllRead}; }
    void HandleEvent(EventData& e) override;

    /// Tells the bus, for a count above 0.
    void OnReceiveUnreadMsgCount(int count);
    void OnAllMsgRead();
    void SetState(int count);
    bool IsHasNewMessage() const { return isHasNewMessage; }
    int MessageCount() const { return messageCount; }

private:
    bool isHasNewMessage = false;
    int messageCount = 0;
};

/// The chat's unread state kept without the bus.
class ChatServiceCtrl {
public:
    void Init() { SetState(0); }
    void SetState(int count);
    /// A count of 0 or less leaves the state as it is.
    void OnReceiveUnreadMsgCount(int count);
    void OnAllMsgRead() { SetState(0); }
    bool IsHasNewMessage() const { return isHasNewMessage; }
    int MessageCount() const { return messageCount; }

private:
    bool isHasNewMessage = false;
    int messageCount = 0;
};

} // namespace Velmora

/*
 * Keeps two separate unread states, each a flag and a count that one helper writes together. In
 * CustomerService a positive count or an all-read notice goes out on the event bus, and the state
 * follows when the bus hands the event to HandleEvent, so Init has to register the observer first.
 * ChatServiceCtrl writes its state directly.
 */
#include "services/logic/CustomerService.h"

#include "framework/Components.h"
#include "utils/Debugger.h"

namespace Velmora {

namespace {

// A count of 3 gives true and 3; 0 or -2 gives false and 0, so the stored count is never negative.
void Settle(bool& flag, int& stored, int count) {
    flag = count > 0;
    stored = count > 0 ? count : 0;
}

} // namespace

void CustomerService::Init() {
    if (EventComponent* events = GameMain::Event()) {
        events->RegisterObserver(this);
    }
    SetState(0);
}

void CustomerService::HandleEvent(EventData& e) {
    if (e.Name() == kNewMessage) {
        // Stays 0 when the body holds no int, so such a message clears the unread state.
        int count = 0;
        if (const int* body = e.BodyAs<int>()) {
            count = *body;
            Debugger::LogDError("有新消息!" + std::to_string(count));
        } else {
            Debugger::LogDError("新客服系统下行消息解析错误!");
        }
        SetState(count);
    } else if (e.Name() == kAllRead) {
        Debugger::LogDError("消息全部已读!");
        SetState(0);
    }
}

void CustomerService::OnReceiveUnreadMsgCount(int count) {
    if (count > 0) {
        if (EventComponent* events = GameMain::Event()) {
            events->Broadcast(kNewMessage, count, "");
        }
    }
}

void CustomerService::OnAllMsgRead() {
    if (EventComponent* events = GameMain::Event()) {
        events->Broadcast(kAllRead, {}, "");
    }
}

void CustomerService::SetState(int count) {
    Settle(isHasNewMessage, messageCount, count);
}

void ChatServiceCtrl::SetState(int count) {
    Settle(isHasNewMessage, messageCount, count);
}

void ChatServiceCtrl::OnReceiveUnreadMsgCount(int count) {
    if (count > 0) {
        SetState(count);
    }
}

} // namespace Velmora

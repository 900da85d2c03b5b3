#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

/// Lists the methods of a component that templates may call by name, from a button or a clip event: "ClickClose",
/// "ClickBox(1)". A method takes no parameter, or one that can be read from text.
#define VELMORA_ACTIONS(...) VELMORA_ACTIONS_AFTER(void, __VA_ARGS__)

/// The same for a component whose base class has actions too.
#define VELMORA_ACTIONS_AFTER(Base, ...)                                                                               \
    friend struct ::Velmora::ActionAccess;                                                                             \
    template <class ActionListType>                                                                                    \
    void ListActions(ActionListType& actionList) {                                                                     \
        VELMORA_RESCAN(VELMORA_ADD_ACTIONS(__VA_ARGS__))                                                               \
        ::Velmora::ActionAccess::ListBase<Base>(*this, actionList);                                                    \
    }

// A loop in the preprocessor: each rescan takes one more name off the list, for up to some eighty names.
#define VELMORA_ADD_ACTIONS(name, ...)                                                                                 \
    actionList.Add(#name, this, &std::remove_pointer_t<decltype(this)>::name);                                         \
    __VA_OPT__(VELMORA_ADD_MORE_ACTIONS VELMORA_PARENTHESES(__VA_ARGS__))
#define VELMORA_ADD_MORE_ACTIONS() VELMORA_ADD_ACTIONS
#define VELMORA_PARENTHESES ()
#define VELMORA_RESCAN(...) VELMORA_RESCAN16(VELMORA_RESCAN16(VELMORA_RESCAN16(VELMORA_RESCAN16(__VA_ARGS__))))
#define VELMORA_RESCAN16(...) VELMORA_RESCAN4(VELMORA_RESCAN4(VELMORA_RESCAN4(VELMORA_RESCAN4(__VA_ARGS__))))
#define VELMORA_RESCAN4(...) VELMORA_RESCAN1(VELMORA_RESCAN1(VELMORA_RESCAN1(VELMORA_RESCAN1(__VA_ARGS__))))
#define VELMORA_RESCAN1(...) __VA_ARGS__

namespace Velmora {

/// The named actions of one component.
class ActionList {
public:
    template <class Receiver, class Result, class Class>
    void Add(std::string_view name, Receiver* receiver, Result (Class::*method)()) {
        actions.push_back({name, [=](JsonReader) { (receiver->*method)(); }});
    }

    template <class Receiver, class Result, class Class, class Parameter>
    void Add(std::string_view name, Receiver* receiver, Result (Class::*method)(Parameter)) {
        const auto call = [=](JsonReader text) {
            std::decay_t<Parameter> argument{};
            ReadValue(text, argument);
            (receiver->*method)(argument);
        };
        actions.push_back({name, call});
    }

    /// `call` is "Name" or "Name(argument)".
    bool Has(std::string_view call) const;
    /// False when there is no such action.
    bool Invoke(std::string_view call) const;

private:
    struct Entry {
        std::string_view name;
        std::function<void(JsonReader argument)> invoke;
    };

    const Entry* Find(std::string_view call) const;

    std::vector<Entry> actions;
};

/// The friend through which private actions are listed.
struct ActionAccess {
    template <class T>
    static auto List(T& object, ActionList& list) -> decltype(object.ListActions(list)) {
        object.ListActions(list);
    }

    template <class Base, class T, class ListType>
    static void ListBase(T& object, ListType& list) {
        if constexpr (!std::is_void_v<Base>) {
            List(static_cast<Base&>(object), list);
        }
    }
};

} // namespace Velmora

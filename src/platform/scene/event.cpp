/*
 * Keeps an event's handlers in a shared list that is copied on write. Dispatch holds a second
 * reference while it calls them, which makes Edit copy the list, so adding or removing during a
 * raise counts from the next one.
 */
#include "platform/scene/event.h"

#include <algorithm>

bool EventBase::Handler::IsLive() const {
    if (owner == ObjectId{}) return true;
    const Object* object = Object::Find(owner);
    return object && (!disableCount || *disableCount == object->GetDisableCount());
}

bool EventBase::HasSubscribers() const { return handlers && std::ranges::any_of(*handlers, &Handler::IsLive); }

std::vector<EventBase::Handler>& EventBase::Edit() {
    if (!handlers) {
        handlers = std::make_shared<std::vector<Handler>>();
    } else if (handlers.use_count() > 1) {
        handlers = std::make_shared<std::vector<Handler>>(*handlers);
    }
    return *handlers;
}

void EventBase::Append(Handler handler) {
    std::vector<Handler>& list = Edit();
    if (list.size() == list.capacity()) {
        // Sweeping only when full, and then leaving as much room again, keeps adding at a constant cost.
        std::erase_if(list, [](const Handler& held) { return !held.IsLive(); });
        // If 3 of 8 handlers are dead, 5 stay and there is room for 10.
        list.reserve(list.size() * 2);
    }
    list.push_back(std::move(handler));
}

void EventBase::Erase(const Handler& sought, bool lastMatchOnly) {
    if (!handlers) return;
    // Going backwards finds the last match first, and an erase leaves the places still to be
    // visited unchanged.
    for (auto i = std::ssize(*handlers) - 1; i >= 0; --i) {
        const Handler& held = (*handlers)[i];
        const bool isObject = sought.owner != ObjectId{};
        // A static function has neither owner nor subscriber; it matches on null here and is told
        // apart by its method below.
        if (isObject ? held.owner != sought.owner : held.subscriber != sought.subscriber) continue;
        if (lastMatchOnly && (held.method != sought.method || !held.IsLive())) continue;

        // Edit may put a copy in place of the list, in which the index still holds.
        std::vector<Handler>& list = Edit();
        list.erase(list.begin() + i);
        if (lastMatchOnly) return;
    }
}

void EventBase::Dispatch(void* arguments) const {
    const Shared<std::vector<Handler>> snapshot = handlers;
    if (!snapshot) return;
    for (const Handler& handler : *snapshot) {
        // Checked at each handler's turn, because an earlier one may have destroyed or disabled
        // this owner.
        if (handler.IsLive()) RunGuarded(Object::Find(handler.owner), [&] { handler.call(handler, arguments); });
    }
}

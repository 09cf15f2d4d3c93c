#pragma once

#include <vector>

#include "platform/scene/object.h"

/// The components that one system steps, in the order in which they were enabled. A component adds itself in OnEnable
/// and drops out by itself when it is disabled or destroyed.
template <class T>
class EnabledList {
public:
    /// Stands for a component until that is next disabled.
    class Entry {
    public:
        explicit Entry(T& component) : component(component), disableCount(component.GetDisableCount()) {}

        T* Get() const {
            T* found = component.Get();
            return found && found->GetDisableCount() == disableCount ? found : nullptr;
        }

    private:
        Ref<T> component;
        std::uint32_t disableCount;
    };

    void Add(T& component) {
        // Without this, switching things on and off while their system stands still would grow the list for ever.
        if (walkDepth == 0 && entries.size() == entries.capacity()) Compact();
        entries.emplace_back(component);
    }

    /// The action may enable, disable and destroy components, but must not throw. Those it enables are left out.
    template <class Action>
    void ForEach(Action&& action) {
        bool hasGaps = false;
        ++walkDepth;
        for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
            if (T* component = entries[i].Get()) {
                action(*component);
            } else {
                hasGaps = true;
            }
        }
        if (--walkDepth == 0 && hasGaps) Compact();
    }

private:
    void Compact() {
        std::erase_if(entries, [](const Entry& entry) { return !entry.Get(); });
    }

    std::vector<Entry> entries;
    int walkDepth = 0;
};

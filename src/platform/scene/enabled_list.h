#pragma once

#include <vector>

#include "platform/scene/component_type.h"

/// The components that one system steps, in the order in which they were enabled. A component adds itself in OnEnable
/// and drops out by itself when it is disabled or destroyed.
template <class T>
class EnabledList {
public:
    /// Stands for a component until that is next disabled.
    class Entry {
    public:
        explicit Entry(T& component) : component(component), disableCount(component.GetDisableCount()) {}

        ObjectId GetId() const { return component.GetId(); }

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
        // An entry that has gone stays gone, so those that went after their turn can wait for the next walk, and
        // the gaps are closed without reading every component a second time.
        std::vector<std::size_t> gaps;
        ++walkDepth;
        for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
            PrefetchAhead(i, count);
            if (T* component = entries[i].Get()) {
                action(*component);
            } else {
                gaps.push_back(i);
            }
        }
        if (--walkDepth == 0 && !gaps.empty()) Close(gaps);
    }

private:
    /// The components lie all over memory, each reached through its slot: asking for the slot, then the component,
    /// then the rest of it and its transform's pose, and last what it owns elsewhere, some turns ahead lets those trips
    /// to memory overlap instead of coming one after another. Inlined by force, because GCC judges a function that only
    /// prefetches to have no effect and drops the call.
    [[gnu::always_inline]] void PrefetchAhead(std::size_t i, std::size_t count) const {
        constexpr std::size_t slotAhead = 16, componentAhead = 12, restAhead = 8, ownedAhead = 4, ownedLateAhead = 2;
        if (i + slotAhead < count) Object::PrefetchSlot(entries[i + slotAhead].GetId());
        if (i + componentAhead < count) Object::PrefetchObject(entries[i + componentAhead].GetId(), 2);
        if (i + restAhead < count) {
            if (const T* component = entries[i + restAhead].Get()) {
                // A system's step may read any of the component's fields, and the larger ones, such as a particle
                // system's, spread them over many lines.
                const auto* start = reinterpret_cast<const char*>(component);
                const std::size_t size = std::min<std::size_t>(component->GetType().size, largestPrefetch);
                if (size > 2 * lineBytes) Object::PrefetchRange(start + 2 * lineBytes, start + size);
                if constexpr (requires { component->GetTransform().PrefetchPose(); }) {
                    component->GetTransform().PrefetchPose();
                }
            }
        }
        // What the component keeps outside itself, such as its particles, and its parent's pose, which reading its
        // own checks first, are found by reading it, so they are asked for only once it should have arrived.
        if (i + ownedAhead < count) {
            if (const T* component = entries[i + ownedAhead].Get()) {
                if constexpr (requires { component->PrefetchOwned(); }) component->PrefetchOwned();
                if constexpr (requires { component->GetTransform().PrefetchParentPose(); }) {
                    component->GetTransform().PrefetchParentPose();
                }
            }
        }
        // What is found only by reading what was asked for in the turns above.
        if constexpr (requires(const T& owner) { owner.PrefetchOwnedLate(); }) {
            if (i + ownedLateAhead < count) {
                if (const T* component = entries[i + ownedLateAhead].Get()) component->PrefetchOwnedLate();
            }
        }
    }

    static constexpr std::size_t lineBytes = 64;
    static constexpr std::size_t largestPrefetch = 10 * lineBytes;

    void Compact() {
        std::erase_if(entries, [](const Entry& entry) { return !entry.Get(); });
    }

    /// Removes the entries at these places, which are in ascending order.
    void Close(const std::vector<std::size_t>& gaps) {
        std::size_t kept = gaps.front();
        for (std::size_t i = gaps.front(), next = 0; i < entries.size(); ++i) {
            if (next < gaps.size() && gaps[next] == i) {
                ++next;
            } else {
                entries[kept++] = entries[i];
            }
        }
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(kept), entries.end());
    }

    std::vector<Entry> entries;
    int walkDepth = 0;
};

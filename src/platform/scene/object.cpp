/*
 * Keeps the slot table behind every ObjectId, and turns types and exceptions into text for errors
 * and the log. A new object takes a slot from a free list, and Retire puts it back with a higher
 * generation, so that old ids stop matching.
 */
#include "platform/scene/object.h"

#include <stdexcept>

#include <cxxabi.h>

#include "platform/core/debug.h"

Object::Object() {
    // Slot 0 is never handed out, so 0 can mark an empty free list.
    if (firstFreeSlot == 0) GrowSlots();
    Slot& slot = slots[firstFreeSlot];
    id = {firstFreeSlot, slot.generation};
    slot.object = this;
    firstFreeSlot = slot.nextFree;
}

Object::~Object() { Retire(); }

void Object::Retire() {
    if (!IsAlive()) return;
    slots[id.slot] = {nullptr, id.generation + 1, firstFreeSlot};
    firstFreeSlot = id.slot;
}

void Object::GrowSlots() {
    const std::uint32_t grownCount = std::max(slotCount * 2, 1024u);
    Slot* grown = new Slot[grownCount];
    std::copy_n(slots, slotCount, grown);
    // The first growth makes 1024 slots: 1 to 1023 are chained, and the last one's link wraps to
    // 0, the list's end.
    for (std::uint32_t i = slotCount; i < grownCount; ++i) grown[i] = {nullptr, 1, (i + 1) % grownCount};
    if (slots != &nullSlot) delete[] slots;
    firstFreeSlot = slotCount;
    slots = grown;
    slotCount = grownCount;
}

std::string NameOfType(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return Text::Replace(name ? name.get() : type.name(), "(anonymous namespace)::", "");
}

void ThrowDeadReference(const std::type_info& pointerType) {
    std::string name = NameOfType(pointerType);
    // Drops the `*` of the pointer type, so "Camera*" reads "Camera".
    name.pop_back();
    throw std::logic_error("used a reference to a missing or destroyed " + name);
}

void LogCurrentException(const Object* source) {
    const std::string where = source ? source->GetPath() : "Unhandled exception";
    try {
        // Rethrowing is how the exception's type is found, so this must be called while one is
        // being handled.
        throw;
    } catch (const std::exception& exception) {
        Debug::LogError("{}: {}", where, exception.what());
    } catch (...) {
        Debug::LogError("{}: unknown exception", where);
    }
}

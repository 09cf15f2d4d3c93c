/*
 * Gathers counts and times of first uses into one tally, which Take hands out and resets. Enable
 * picks the thread that Note accepts, so the tally has no lock; Take makes no such check and must
 * be called on that thread too.
 */
#include "platform/core/first_use.h"

#include <atomic>
#include <thread>
#include <utility>

#include "platform/core/text.h"

namespace FirstUse {

namespace {

std::atomic<bool> isEnabled = false;
std::thread::id gameThread;
Tally tally;

}  // namespace

std::string_view NameOf(Kind kind) {
    switch (kind) {
        case Kind::Program: return "programs";
        case Kind::DrawState: return "draw-states";
        case Kind::Texture: return "textures";
        case Kind::Mesh: return "meshes";
        case Kind::Picture: return "pictures";
        case Kind::File: return "files";
        case Kind::Glyph: return "glyphs";
        case Kind::Sound: return "sounds";
    }
    return "?";
}

bool Tally::IsEmpty() const {
    for (const int count : counts) {
        if (count) return false;
    }
    return true;
}

void Enable() {
    // Set before the flag, which makes IsEnabled compare against it.
    gameThread = std::this_thread::get_id();
    isEnabled = true;
}

bool IsEnabled() { return isEnabled.load(std::memory_order_relaxed) && std::this_thread::get_id() == gameThread; }

Tally Take() { return std::exchange(tally, {}); }

void Note(Kind kind, std::string_view what, float milliseconds) {
    if (!IsEnabled()) return;
    const auto index = static_cast<std::size_t>(kind);
    ++tally.counts[index];
    tally.milliseconds[index] += milliseconds;
    // With >=, a first span of 0 ms still leaves its name, and of equal spans the later one is
    // kept.
    if (milliseconds >= tally.longestMilliseconds) {
        tally.longestMilliseconds = milliseconds;
        tally.longest = Text::Format("{0} {1}", NameOf(kind), what);
    }
}

}  // namespace FirstUse

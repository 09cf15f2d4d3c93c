#include "platform/scene/script_loop.h"

#include <bitset>

#include "platform/scene/component_type.h"
#include "platform/scene/transform.h"

std::vector<Ref<Script>>& ScriptLoop::GetList(ListId list) {
    static std::array<std::vector<Ref<Script>>, ListCount> lists;
    return lists[list];
}

std::vector<Ref<Script>>& ScriptLoop::GetStopped(ListId list) {
    static std::array<std::vector<Ref<Script>>, ListCount> lists;
    return lists[list];
}

void ScriptLoop::Join(Script& script, ListId list) {
    if (script.listedIn & (1 << list)) return;
    script.listedIn |= 1 << list;
    GetList(list).push_back(script);
}

void ScriptLoop::JoinFrameLists(Script& script) {
    if (script.GetType().hasFixedUpdate) Join(script, ToFixedUpdate);
    if (script.GetType().hasUpdate) Join(script, ToUpdate);
    if (script.GetType().hasLateUpdate) Join(script, ToLateUpdate);
    if (script.GetType().hasGUI) Join(script, WithGUI);
}

template <class Predicate>
void ScriptLoop::KeepOnly(ListId list, Predicate keep) {
    std::erase_if(GetList(list), [&](const Ref<Script>& entry) {
        Script* script = entry.Get();
        if (script && keep(*script)) return false;
        if (script) script->listedIn &= ~(1 << list);
        return true;
    });
}

void ScriptLoop::OnEnabled(Script& script) { script.hasStarted ? JoinFrameLists(script) : Join(script, ToStart); }

void ScriptLoop::OnStopped(Script& script) {
    for (const ListId list : {ToFixedUpdate, ToUpdate, ToLateUpdate}) {
        if (script.listedIn & (1 << list)) GetStopped(list).push_back(script);
    }
}

void ScriptLoop::OnCallDelayed(Script& script) { Join(script, WithDelayedCalls); }

const std::vector<Ref<Script>>& ScriptLoop::GetScriptsWithDelayedCalls() {
    KeepOnly(WithDelayedCalls, [](Script& script) { return script.IsInvoking(); });
    return GetList(WithDelayedCalls);
}

std::vector<Ref<Script>> ScriptLoop::GetScriptsWithGUI() {
    KeepOnly(WithGUI, [](Script& script) { return script.IsRunning(); });
    return GetList(WithGUI);
}

void ScriptLoop::StartNewScripts() {
    while (!GetList(ToStart).empty()) {
        std::vector<Ref<Script>> batch = std::exchange(GetList(ToStart), {});
        std::ranges::stable_sort(batch, {},
                                 [](const auto& script) { return script ? script->GetType().startOrder : 0; });
        for (const Ref<Script>& entry : batch) {
            Script* script = entry.Get();
            if (!script) continue;
            script->listedIn &= ~(1 << ToStart);
            if (!script->IsRunning()) continue;
            script->hasStarted = true;
            JoinFrameLists(*script);
            RunGuarded(script, [&] { script->Start(); });
        }
    }
}

void ScriptLoop::DropStopped(ListId list) {
    // Only a script that stopped while listed can be found stopped in the list, so the others need not be read:
    // with thousands of scripts, reading each one again costs more than their messages. The filter by slot lets
    // nearly every entry pass without a search.
    static std::bitset<1 << 16> mayBeDoomed;
    mayBeDoomed.reset();
    std::vector<std::uint64_t> doomed;
    const auto key = [](ObjectId id) { return std::uint64_t{id.slot} << 32 | id.generation; };
    for (const Ref<Script>& entry : std::exchange(GetStopped(list), {})) {
        mayBeDoomed.set(entry.GetId().slot % mayBeDoomed.size());
        doomed.push_back(key(entry.GetId()));
    }
    std::ranges::sort(doomed);
    std::erase_if(GetList(list), [&](const Ref<Script>& entry) {
        if (!mayBeDoomed.test(entry.GetId().slot % mayBeDoomed.size())) return false;
        if (!std::ranges::binary_search(doomed, key(entry.GetId()))) return false;
        if (Script* script = entry.Get()) script->listedIn &= ~(1 << list);
        return true;
    });
}

namespace {

/// The scripts of a list lie all over memory, and each is reached through its slot and reads its transform: asked
/// for one after another, every one of those is a wait. Asking for the slot, then the script, then its transform
/// some turns ahead lets those trips overlap. Inlined by force, because GCC judges a function that only prefetches to
/// have no effect and drops the call.
[[gnu::always_inline]] inline void PrefetchAhead(const std::vector<Ref<Script>>& scripts, std::size_t i,
                                                 std::size_t count) {
    constexpr std::size_t slotAhead = 16, scriptAhead = 12, poseAhead = 8;
    constexpr std::size_t lineBytes = 64, headBytes = 4 * lineBytes, tailBytes = 2 * lineBytes;
    if (i + slotAhead < count) Object::PrefetchSlot(scripts[i + slotAhead].GetId());
    if (i + scriptAhead < count) Object::PrefetchObject(scripts[i + scriptAhead].GetId(), 2);
    if (i + poseAhead < count) {
        if (const Script* script = scripts[i + poseAhead].Get()) {
            script->GetTransform().PrefetchPose();
            // A script's own fields begin past the two lines asked for above, and its messages read some of them:
            // the next two lines, where the script is that large. A derived script's fields lie past its base's, at
            // its far end, where a turret's aim lies some ten lines in: the last two lines too.
            const auto* start = reinterpret_cast<const char*>(script);
            const std::size_t size = script->GetType().size;
            if (size > 2 * lineBytes) Object::PrefetchRange(start + 2 * lineBytes, start + std::min(size, headBytes));
            if (size > headBytes) Object::PrefetchRange(start + std::max(size - tailBytes, headBytes), start + size);
        }
    }
}

}  // namespace

void ScriptLoop::Send(ListId list, void (Script::*message)()) {
    StartNewScripts();
    // Scripts that join during the pass wait for the next one.
    const std::vector<Ref<Script>>& scripts = GetList(list);
    const std::size_t count = scripts.size();
    bool hasGaps = false;
    for (std::size_t i = 0; i < count; ++i) {
        PrefetchAhead(scripts, i, count);
        Script* script = scripts[i].Get();
        if (script && script->IsRunning()) {
            RunGuarded(script, [&] { (script->*message)(); });
        } else {
            hasGaps = true;
        }
    }
    // Those that run again keep their place.
    std::erase_if(GetStopped(list), [](const Ref<Script>& entry) {
        const Script* script = entry.Get();
        return script && script->IsRunning();
    });
    if (hasGaps) DropStopped(list);
    StartNewScripts();
}

void ScriptLoop::FixedUpdate() { Send(ToFixedUpdate, &Script::FixedUpdate); }
void ScriptLoop::Update() { Send(ToUpdate, &Script::Update); }
void ScriptLoop::LateUpdate() { Send(ToLateUpdate, &Script::LateUpdate); }

#include "platform/scene/script_loop.h"

#include "platform/scene/component_type.h"

std::vector<Ref<Script>>& ScriptLoop::GetList(ListId list) {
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

void ScriptLoop::Send(ListId list, void (Script::*message)()) {
    StartNewScripts();
    // Scripts that join during the pass wait for the next one.
    const std::vector<Ref<Script>>& scripts = GetList(list);
    const std::size_t count = scripts.size();
    bool hasGaps = false;
    for (std::size_t i = 0; i < count; ++i) {
        Script* script = scripts[i].Get();
        if (script && script->IsRunning()) {
            RunGuarded(script, [&] { (script->*message)(); });
        } else {
            hasGaps = true;
        }
    }
    if (hasGaps) KeepOnly(list, [](Script& script) { return script.IsRunning(); });
    StartNewScripts();
}

void ScriptLoop::FixedUpdate() { Send(ToFixedUpdate, &Script::FixedUpdate); }
void ScriptLoop::Update() { Send(ToUpdate, &Script::Update); }
void ScriptLoop::LateUpdate() { Send(ToLateUpdate, &Script::LateUpdate); }

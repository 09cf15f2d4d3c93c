/*
 * Moves a component through its phases and sends the callbacks that its enabled flag and its
 * object's active state call for. The phase is set before each callback runs, so a script that
 * switches the component from inside one re-enters CatchUp with the state up to date.
 */
#include "platform/scene/component.h"

#include "platform/scene/game_object.h"
#include "platform/scene/script_loop.h"

const std::string& Component::GetName() const { return gameObject->GetName(); }

std::string Component::GetPath() const { return gameObject->GetPath() + " (" + type->name + ")"; }

bool Component::CompareTag(std::string_view tag) const { return gameObject->CompareTag(tag); }

bool Component::IsActiveAndEnabled() const { return enabled && gameObject->IsActiveInHierarchy(); }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // A component whose turn to wake has not come yet keeps its place in the order.
    if (phase != Phase::Asleep) CatchUp();
}

void Component::CatchUp() {
    const auto isPresent = [this] { return !isDying && gameObject->IsActiveInHierarchy(); };

    if (phase == Phase::Asleep) {
        if (!isPresent()) return;
        // Switched off inside Awake, a Waking component gets OnDisable without any OnEnable; one
        // that began disabled is already Stopped and gets neither.
        phase = enabled ? Phase::Waking : Phase::Stopped;
        RunGuarded(this, [this] { Awake(); });
        // Awake may have enabled the component itself, and Running must then stay, or OnEnable
        // would be sent twice.
        if (phase == Phase::Waking) phase = Phase::Stopped;
    }

    if (!enabled || !isPresent()) return Stop();
    if (phase != Phase::Stopped) return;
    phase = Phase::Running;
    if (type->isScript) ScriptLoop::OnEnabled(static_cast<Script&>(*this));
    RunGuarded(this, [this] { OnEnable(); });
}

void Component::Stop() {
    if (phase != Phase::Running && phase != Phase::Waking) return;
    phase = Phase::Stopped;
    // Raised before OnDisable runs, so list entries and handlers tied to the old count are already
    // stale by then.
    ++disableCount;
    if (type->isScript) ScriptLoop::OnStopped(static_cast<Script&>(*this));
    RunGuarded(this, [this] { OnDisable(); });
}

/*
 * Carries out one action of a list, chosen by its kind. Run itself deals with the chance gate and
 * with the kinds that act on particles, a sound or a behaviour, and passes the rest to ActOnTarget
 * with the target object. A kind whose reference is unset does nothing and still returns true, so
 * the list goes on; only a failed chance gate returns false, which ends the run there.
 */
#include "effects/actions/action_list_item.h"

#include "foundation/game_state.h"
#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/particles/particle_system.h"

namespace {

// Every mode but On and Off inverts the current state, so an active object becomes inactive.
// Destroy would invert too, which is why Activate handles it before calling this.
bool Switched(bool current, ActivationMode mode) {
    return mode == ActivationMode::On || (mode != ActivationMode::Off && !current);
}

// No numbers give an empty argument and a single one goes as a number; more are joined into one
// text, with a space after each, the last included.
MessageArgument ToArgument(const List<float>& numbers) {
    if (numbers.empty()) return {};
    if (numbers.Count() == 1) return numbers.front();
    std::string text;
    for (const float number : numbers) text += Text::FromFloat(number) + ' ';
    return text;
}

// The caller has checked audioSource. The volume is drawn and scaled once, as the sound starts, so
// a later change of GetVolumeA does not reach this sound from here.
void PlaySound(const ActionListItem& item) {
    item.audioSource->SetVolume(Random::Range(item.volumeMin, item.volumeMax) * GameState::GetVolumeA());
    item.audioSource->SetPitch(Random::Range(item.pitchMin, item.pitchMax));
    item.audioSource->Play();
}

void Activate(GameObject& target, ActivationMode mode) {
    if (mode == ActivationMode::Destroy) {
        Destroy(target);
    } else {
        target.SetActive(Switched(target.IsActiveSelf(), mode));
    }
}

void Animate(Animation& animation, const std::string& name, float fadeLength) {
    // The empty name is tested first, so an item without one ignores its fadeLength.
    if (name.empty()) {
        animation.Play();
    } else if (fadeLength > 0) {
        animation.CrossFade(name, fadeLength);
    } else {
        animation.Play(name);
    }
}

void ActOnTarget(const ActionListItem& item, GameObject& target) {
    using enum ActionKind;
    Transform& transform = target.GetTransform();
    switch (item.kind) {
        case SetObjectActive: return Activate(target, item.mode);
        case SendMessageToTarget: target.SendMessage(item.methodName, ToArgument(item.arguments)); return;
        case SetParent: return transform.SetParent(item.newParent ? &item.newParent->GetTransform() : nullptr);
        case SetLocalRotation: return transform.SetLocalEulerAngles(item.eulerAngles);
        // The target must carry the Animation, and for the next four kinds the Animator, as both
        // are used directly.
        case PlayAnimation: return Animate(*target.GetComponent<Animation>(), item.animationName, item.fadeLength);
        case PlayAnimatorState: return target.GetComponent<Animator>()->Play(item.stateName);
        case SetAnimatorTrigger: return target.GetComponent<Animator>()->SetTrigger(item.parameterName);
        case SetAnimatorBool: return target.GetComponent<Animator>()->SetBool(item.parameterName, item.value);
        case SetAnimatorEnabled: return target.GetComponent<Animator>()->SetEnabled(item.value);
        default: return;
    }
}

}  // namespace

void ActionListItem::Describe(Schema& schema) {
    schema.Field("kind", kind);
    schema.Field("delay", delay);
    schema.Field("repeatCount", repeatCount);
    schema.Field("target", target);
    schema.Field("newParent", newParent);
    schema.Field("behaviour", behaviour);
    schema.Field("mode", mode);
    schema.Field("eulerAngles", eulerAngles);
    schema.Field("particles", particles);
    schema.Field("emitCount", emitCount);
    schema.Field("audioSource", audioSource);
    schema.Field("volumeMin", volumeMin);
    schema.Field("volumeMax", volumeMax);
    schema.Field("pitchMin", pitchMin);
    schema.Field("pitchMax", pitchMax);
    schema.Field("methodName", methodName);
    schema.Field("arguments", arguments);
    schema.Field("targetSource", targetSource);
    schema.Field("tag", tag);
    schema.Field("animationName", animationName);
    schema.Field("fadeLength", fadeLength);
    schema.Field("stateName", stateName);
    schema.Field("parameterName", parameterName);
    schema.Field("value", value);
    schema.Field("chance", chance);
}

bool ActionListItem::Run() {
    // The lookup is repeated on each run and replaces any authored target, so the message goes to
    // an object that carries the tag now.
    if (kind == ActionKind::SendMessageToTarget && targetSource == TargetSource::Tag && !tag.empty()) {
        target = GameObject::FindGameObjectWithTag(tag);
    }
    switch (kind) {
        case ActionKind::ChanceGate: return Random::Range(0, 100) <= chance;
        case ActionKind::EmitParticles:
            if (particles) particles->Emit(emitCount);
            break;
        case ActionKind::PlayParticles:
            if (particles) particles->Play();
            break;
        case ActionKind::StopParticles:
            if (particles) particles->Stop();
            break;
        case ActionKind::PlaySound:
            if (audioSource) PlaySound(*this);
            break;
        case ActionKind::SetBehaviourEnabled:
            if (behaviour) behaviour->SetEnabled(Switched(behaviour->IsEnabled(), mode));
            break;
        default:
            if (target) ActOnTarget(*this, *target);
    }
    return true;
}

/*
 * Polls mouse button 0 in each Update, so the emission rate follows the frame rate.
 */
#include "effects/particles/touch_particle_emitter.h"

#include "platform/input/input.h"
#include "platform/particles/particle_system.h"

VELTRANE_COMPONENT(TouchParticleEmitter);

void TouchParticleEmitter::Update() {
    if (Input::GetMouseButton(0)) GetComponent<ParticleSystem>()->Emit(1);
}

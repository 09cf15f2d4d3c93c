/*
 * Fires one impulse at the object's position in Start, then disables the script; levels 0 and 5
 * fire nothing.
 */
#include "effects/destruction/impulse_source.h"

#include "effects/destruction/explosion_impulse.h"

VELTRANE_COMPONENT(ImpulseSource);

void ImpulseSource::Describe(Schema& schema) { schema.Field("level", level); }

void ImpulseSource::Start() {
    if (level != 0 && level != noImpulse) ExplosionImpulse::GetInstance().Explode(level, GetTransform().GetPosition());
    SetEnabled(false);
}

/*
 * Passes a Shake call from scene data on to CameraShake's level 2 shake.
 */
#include "effects/camera/shake_trigger.h"

#include "effects/camera/camera_shake.h"

VELTRANE_COMPONENT(ShakeTrigger);

void ShakeTrigger::Describe(Schema& schema) { schema.Method("Shake", &ShakeTrigger::Shake); }

void ShakeTrigger::Shake() { CameraShake::GetInstance().ShakeLevel2(); }

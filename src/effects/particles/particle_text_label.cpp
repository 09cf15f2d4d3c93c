/*
 * Registers ParticleTextLabel as a component and does nothing else.
 */
#include "effects/particles/particle_text_label.h"

VELTRANE_COMPONENT(ParticleTextLabel);

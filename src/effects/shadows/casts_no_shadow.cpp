/*
 * Registers a marker without behaviour, whose mere presence keeps a mesh out of ProjectedShadow's
 * casters.
 */
#include "effects/shadows/casts_no_shadow.h"

VELTRANE_COMPONENT(CastsNoShadow);

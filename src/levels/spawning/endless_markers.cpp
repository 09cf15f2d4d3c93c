/*
 * Registers the marker components, which act purely as type tags.
 */
#include "levels/spawning/endless_markers.h"

VELTRANE_COMPONENT(EndlessRecyclePoint);
VELTRANE_COMPONENT(EndlessContentA);
VELTRANE_COMPONENT(EndlessContentB);
VELTRANE_COMPONENT(EndlessContentC);
VELTRANE_COMPONENT(EndlessContentD);

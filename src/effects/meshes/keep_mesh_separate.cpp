/*
 * Registers a script that has no data or behaviour of its own.
 */
#include "effects/meshes/keep_mesh_separate.h"

VELTRANE_COMPONENT(KeepMeshSeparate);

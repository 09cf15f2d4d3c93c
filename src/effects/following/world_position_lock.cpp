/*
 * Writes the same world position again in each update.
 */
#include "effects/following/world_position_lock.h"

VELTRANE_COMPONENT(WorldPositionLock);

void WorldPositionLock::Describe(Schema& schema) { schema.Field("point", point); }

void WorldPositionLock::Update() { GetTransform().SetPosition(point); }

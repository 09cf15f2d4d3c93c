/*
 * Binds the materials and colours that the map's tiles share, and marks all four fields as
 * required.
 */
#include "ui/map/tile_looks.h"

#include "platform/graphics/material.h"
#include "ui/color_holder.h"

void TileLooks::Describe(Schema& schema) {
    schema.Field("doneMaterials", doneMaterials).Required();
    schema.Field("notDoneMaterials", notDoneMaterials).Required();
    schema.Field("lockedColor", lockedColor).Required();
    schema.Field("unlockedColor", unlockedColor).Required();
}

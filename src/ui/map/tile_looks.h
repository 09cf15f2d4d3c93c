#pragma once

#include "platform/scripting.h"

class ColorHolder;
class Material;

/// What all the map's tiles are painted with.
struct TileLooks {
    void Describe(Schema& schema);

    // The marks of the four missions.
    List<Shared<Material>> doneMaterials;
    List<Shared<Material>> notDoneMaterials;
    Shared<ColorHolder> lockedColor;
    Shared<ColorHolder> unlockedColor;
};

#pragma once

#include "platform/scripting.h"

class Texture;

/// Where a friend's run of a level ended.
struct MarkerRecord {
    int level = 0;
    int segment = 0;
    /// Flown into the segment.
    float distance = 0;
    std::string ownerName;
    /// Null until loaded.
    Shared<Texture> picture;
    std::string ownerId;
    std::string recordId;
};

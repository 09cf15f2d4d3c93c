#pragma once

#include "platform/assets/asset.h"
#include "platform/scripting.h"

/// A colour that several components share: a file in assets/data/colors/, or `{color: "#ffffff"}` in place.
class ColorHolder : public Asset {
public:
    static constexpr const char* folder = "data/colors";

    void Describe(Schema& schema) override { schema.Field("color", color); }

    Color color;
};

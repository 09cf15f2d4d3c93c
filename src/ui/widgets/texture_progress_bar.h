#pragma once

#include "platform/scripting.h"

class Renderer;

/// A bar that fills by shifting its texture. The fill jumps over the band between the range's ends.
class TextureProgressBar : public Script {
public:
    void Describe(Schema& schema) override;
    /// 0 to 1.
    void SetProgress(float progress);

private:
    float rangeStart = 0;
    float rangeEnd = 0;
    float verticalOffset = 0;
    List<Ref<Renderer>> renderers;
};

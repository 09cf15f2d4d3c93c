#pragma once

#include "platform/scripting.h"

class LocalizedText;

/// Keeps its object beside a centred text, whose width depends on the language. Both have the same parent.
class TextSideAnchor : public Script {
public:
    void Describe(Schema& schema) override;
    void Align();

protected:
    void OnEnable() override;

private:
    Ref<LocalizedText> text;
    bool rightSide = false;
    float gap = 0;
};

#pragma once

#include "platform/scripting.h"

class LocalizedText;
class SpriteRenderer;

/// Gives one size to a button's looks, its box collider and the room for its label, so that content states it once.
/// A label's own box, where it is smaller, is kept.
class Plate : public Script {
public:
    /// Before the label is first fitted.
    static constexpr int executionOrder = -60;

    void Describe(Schema& schema) override;

protected:
    void Awake() override;

private:
    Vector2 size;
    List<Ref<SpriteRenderer>> sprites;
    Ref<LocalizedText> label;
};

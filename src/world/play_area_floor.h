#pragma once

#include "platform/scripting.h"

class Renderer;

/// Keeps the ship's play area above the top edge of a bar of the HUD, as the menu camera shows it, while the bar is
/// enabled: a ship under the bar could not be seen.
class PlayAreaFloor : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void OnDisable() override;
    /// After the layouts have followed a change of the screen.
    void LateUpdate() override;

private:
    /// The renderer on this object unless set. It may fade out; what it covers stays its own.
    Ref<Renderer> bar;
};

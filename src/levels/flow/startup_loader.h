#pragma once

#include "platform/scripting.h"

/// Leads on from the first scene, once the managers have had a moment to settle.
class StartupLoader : public Script {
public:
    /// A developer's scene to open in place of the title, once the managers of the first scene are awake, as though
    /// the player had gone there. Empty for the game's own way.
    static inline std::string startScene;

    void LoadStartScene();

protected:
    void Start() override;
};

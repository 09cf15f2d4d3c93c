#pragma once

#include "levels/level_manager.h"

/// Runs the prologue, which an animation drives through its cues. It has its own ship and no kill chain, saves no
/// results, and leads on to the first stage once the ship is lost.
class ScriptedLevelManager : public LevelManager {
public:
    static inline Event<> OnScriptedLevelCompleted;

    void CompleteLevel() override;
    void AddChainKills(int /*count*/) override {}
    void ResetChain(bool /*playSound*/) override {}

protected:
    void Start() override;
    std::string GetShipPrefabPath() const override;

private:
    void HideShip();
    void ShowShip();
    void FinishScript();
};

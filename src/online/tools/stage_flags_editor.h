#pragma once

#include "foundation/play_mode.h"
#include "online/sync/save_registry.h"
#include "platform/scripting.h"

/// The SaveDataPanel's popup for the missions of one stage at one difficulty. Its object is active while it is open.
class StageFlagsEditor : public Script {
public:
    using Flags = std::array<bool, SaveRegistry::missionCount>;

    /// The stage, the difficulty, the mode, and which missions are done.
    Event<int, int, PlayMode, const Flags&> OnApplied;

    static Flags ReadFlags(int stage, int difficulty, PlayMode mode);

    void Open(int newStage, int newDifficulty, PlayMode newMode);
    bool IsOpen() const { return GetGameObject().IsActiveSelf(); }
    void Apply();
    void Cancel() { GetGameObject().SetActive(false); }

    void OnGUI() override;

    Flags toggles{};

private:
    int stage = 1;
    int difficulty = 0;
    PlayMode mode = PlayMode::Campaign;
};

#pragma once

#include "foundation/play_mode.h"
#include "platform/scripting.h"

class AudioSource;
class LeaderboardPanel;
class LevelTile;
class PagedViewBase;
class ShowHideTransition;
class TextMesh;
class UiManager;

/// The map's panel about the selected stage. It must stay active while the map is closed.
class StageDetailsPanel : public Script {
public:
    enum class Tab { None = 0, Missions = 1, Locked = 2, Leaderboard = 3 };

    /// A tab has finished hiding, or the map has been rebuilt: the moment to show what is selected now.
    Event<> OnViewChanged;
    /// A stage was selected, some time after the locked view or the leaderboard had been shown.
    Event<> OnStageReselected;

    void Describe(Schema& schema) override;

    void Refresh(UiManager& map, LevelTile& tile, int index, PlayMode mode);
    void OpenTabWithSound(LevelTile& tile, Tab tab);
    /// At once, and in silence.
    void SelectTab(Tab tab);
    void HideAll();
    /// Shows or hides the frame around the mission pages.
    void SetListMode(bool show);
    void ShowMissionList();
    /// Presents the medal of the current difficulty, if it is complete.
    void ForwardToMissionList(bool playSound, const LevelTile& tile);
    /// Reveals the next new mission. False when there is none.
    bool ForwardToCurrentGroup(LevelTile& tile, int index);
    PagedViewBase& GetMissionList() const;

    /// Off while a popup or the post-level sequence has the map.
    bool IsRefreshEnabled() const { return refreshEnabled; }
    void SetRefreshEnabled(bool enabled) { refreshEnabled = enabled; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override { playTabSound = true; }

private:
    void ShowMissions(UiManager& map, LevelTile& tile, int index, PlayMode mode);
    std::string ComposeUnlockLine(UiManager& map, const LevelTile& tile, int index, PlayMode mode) const;
    void FollowView(ShowHideTransition& view);
    void OnMapRefreshed();

    std::string unlockReadyKey = "map.unlockReady";
    /// These two take the number of missions; the second is for a stage whose predecessor is completed.
    std::string unlockNeedKey = "map.unlockNeed";
    std::string unlockNeedMoreKey = "map.unlockNeedMore";
    Ref<AudioSource> tabSound;
    Ref<PagedViewBase> missionList;
    Ref<TextMesh> unlockText;
    Ref<TextMesh> lockedTitleText;
    List<Ref<TextMesh>> titleTexts;
    List<Ref<TextMesh>> bestScoreTexts;
    Ref<ShowHideTransition> lockedView;
    Ref<LeaderboardPanel> leaderboard;

    bool refreshEnabled = true;
    bool playTabSound = false;
    bool reportsSelections = false;
};

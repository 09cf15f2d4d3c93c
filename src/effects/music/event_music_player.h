#pragma once

#include "effects/music/sound_set.h"

class PathUnit;

/// The music of a level: its first clip from the start, and its second while an alert, such as a boss, lasts.
class EventMusicPlayer : public SoundSet<EventMusicPlayer> {
public:
    void Describe(Schema& schema) override;

    void StartLevelMusic() { PlayCurrentClip(); }
    /// Alerts nest. The first fades the level's music out, and brings the alert's in after `seconds`.
    void BeginAlert(float seconds);
    void EndAlert();
    void FadeOutQuick();

protected:
    void OnInit() override;

private:
    Routine SwitchToAlertTrack(float seconds);
    void HandleUnitAppeared(PathUnit& unit);
    void HandleUnitKilled(PathUnit& unit);
    void HandleLevelCompleted();
    /// Takes effect when a clip is next chosen.
    void SetLowResMode(bool on);

    /// Seconds from a unit's arrival to its music.
    float delay = 4;
    List<std::string> lowResClipPaths;

    List<Shared<AudioClip>> lowResClips;
    int alertCount = 0;
};

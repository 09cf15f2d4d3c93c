#pragma once

#include "effects/music/sound_set.h"

/// The music of the menus. It plays on across scene loads, and gives way when a level starts.
class PersistentMusicSet : public SoundSet<PersistentMusicSet> {
protected:
    void OnInit() override;

private:
    void PlayFirstClip() { Play(GetClip(0)); }
};

#pragma once

#include "platform/scripting.h"

class AudioClip;

/// Who speaks, which decides the side that the panel comes from.
enum class CaptionLayout { Ally = 0, Enemy = 1 };

/// What a cutscene says at one difficulty.
struct SequenceEntry {
    /// Without one the cutscene is left out.
    std::string captionKey;
    /// A clip under sounds/voices/.
    std::string clipName;
    /// Seconds for which the caption shows.
    float duration = 0;
    /// A cutscene that can be playing when the level ends needs this, or the level waits for ever.
    bool raisesFinished = false;

    void Describe(Schema& schema);
};

/// Names a cutscene of the level's SequencePlayer. A list that is not empty replaces the cutscene's own.
struct SequenceRef {
    int index = -1;
    List<Ref<GameObject>> startObjects;
    List<Ref<GameObject>> endObjects;

    void Describe(Schema& schema);
};

/// One captioned cutscene.
class SequenceData : public Script {
public:
    void Describe(Schema& schema) override;

    // These go by the selected difficulty.
    bool IsAvailable() const;
    const std::string& GetCaptionKey() const { return GetEntry().captionKey; }
    float GetDuration() const { return GetEntry().duration; }
    bool GetRaisesFinished() const { return GetEntry().raisesFinished; }
    /// Null for a cutscene without a voice.
    Shared<AudioClip> GetClip() const;
    void Preload();
    void SaveSeenFlag() const;

    /// Fits each entry that has a voice to its length.
    void ComputeDurations();

    /// By difficulty.
    List<SequenceEntry> entries;
    /// Seconds before the panel enters. It is used up by the first playing.
    float startDelay = 0;
    /// Seconds for which the finished caption stays.
    float holdTime = 0;
    CaptionLayout layout = CaptionLayout::Ally;
    /// Picks the enemy's portrait.
    int portraitIndex = 0;
    bool slowMotion = false;
    bool hideHudElement = false;
    /// Plays once at each difficulty, which is saved under `seenKey`.
    bool onceOnly = false;
    /// It counts as seen only through SequencePlayer::MarkSeen.
    bool deferSeenFlag = false;
    std::string seenKey;
    bool noPreload = false;
    bool unloadPreviousPortrait = false;
    /// Switched on as the cutscene begins, and once it has ended.
    List<Ref<GameObject>> startObjects;
    List<Ref<GameObject>> endObjects;

    bool played = false;

private:
    const SequenceEntry& GetEntry() const;

    Shared<AudioClip> cachedClip;
};

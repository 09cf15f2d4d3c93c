#pragma once

#include "platform/scripting.h"

class AudioSource;
class UnitBase;

/// Units whose kills share their sounds.
struct UnitKillGroup {
    List<Ref<UnitBase>> units;
    List<Ref<AudioSource>> normalSources;
    /// For the last unit.
    List<Ref<AudioSource>> finalSources;
    int remaining = 0;

    void Describe(Schema& schema);
};

/// Starts a source of a group, and doubles it on the source of its own object.
class AudioSourceHolder : public Script {
public:
    void Describe(Schema& schema) override;
    /// Counts one kill.
    void PlayFromGroup(UnitKillGroup& group);

protected:
    void Awake() override;
    void Update() override;
    virtual void OnSourceReady() {}

private:
    /// Keeps the own source at the chosen one's sample.
    bool mirror = false;

    Ref<AudioSource> ownSource;
    Ref<AudioSource> chosenSource;
};

/// Answers the kills of placed units with sound.
class UnitKillClipPlayer : public AudioSourceHolder {
public:
    void Describe(Schema& schema) override;

protected:
    void OnSourceReady() override;

private:
    List<UnitKillGroup> groups;
};

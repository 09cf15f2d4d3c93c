#pragma once

#include "levels/sequences/sequence_data.h"

/// Plays a cutscene at its start.
class SequenceStarter : public Script {
public:
    void Describe(Schema& schema) override { schema.Field("sequence", sequence); }

protected:
    void Start() override;

private:
    SequenceRef sequence;
};

/// Each time it is enabled, plays a cutscene or, without one, skips the one that is playing. Then it disables itself.
class SequenceSwitch : public Script {
public:
    void Describe(Schema& schema) override { schema.Field("sequence", sequence); }

protected:
    /// Not OnEnable, which can come before the player has woken.
    void Update() override;

private:
    SequenceRef sequence;
};

struct SequenceDistanceEntry : SequenceRef {
    float depth = 0;

    void Describe(Schema& schema);
};

/// Plays cutscenes as the camera reaches their depths.
class SequenceDistanceTrigger : public Script {
public:
    void Describe(Schema& schema) override { schema.Field("entries", entries); }
    void OnDrawGizmos() override;

protected:
    void Update() override;

private:
    /// In order of depth.
    List<SequenceDistanceEntry> entries;
    int usedCount = 0;
};

/// Loads the voices of cutscenes at moments when a hitch goes unnoticed.
class SequencePreloader : public Script {
public:
    void Describe(Schema& schema) override { schema.Field("indices", indices); }

protected:
    void OnEnable() override;

private:
    void Preload();

    List<int> indices;
};

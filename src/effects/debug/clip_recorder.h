#pragma once

#include "platform/math/animation_curve.h"
#include "platform/scripting.h"

class AnimationClip;

/// What a ClipRecorder keeps of one rigid body below it.
struct ClipRecorderTrack {
    Ref<Transform> transform;
    /// Local position x, y, z, then the local rotation's x, y, z and w.
    std::array<AnimationCurve, 7> curves;
};

/// A development aid that turns motion played out at run time, such as debris falling apart, into a clip that the
/// animation system can replay. It samples the local poses of the rigid bodies below it, keys a value only when it
/// has moved by more than a threshold, and at the end writes the curves into `clip`. A button at the bottom of the
/// screen starts and finishes a recording.
class ClipRecorder : public Script {
public:
    void Describe(Schema& schema) override;

    void Begin();
    /// One sample of every track.
    void Sample();
    /// Writes the clip and disables the recorder, so that `elapsed` stops.
    void Finish();
    /// The path from the recorder to a transform below it, as clips name it; empty for the recorder's own.
    std::string PathOf(const Transform& tracked) const;

    bool IsRecording() const { return IsInvoking(); }
    const Shared<AnimationClip>& GetClip() const { return clip; }
    float GetElapsed() const { return elapsed; }
    int GetKeyCount() const { return keyCount; }
    const List<ClipRecorderTrack>& GetTracks() const { return tracks; }

    void OnGUI() override;

protected:
    void Start() override;
    void Update() override;

private:
    void AddKey(AnimationCurve& curve, float value, float threshold);

    Shared<AnimationClip> clip;
    /// Seconds.
    float sampleInterval = 0.05f;
    /// Seconds after which the recording finishes by itself.
    float duration = 5;
    /// The least change that makes a new key.
    float positionThreshold = 0.001f;
    float rotationThreshold = 0.001f;
    bool recordOnStart = false;
    /// Above 0, each tracked rigid body gets this density first.
    float density = 0;

    List<ClipRecorderTrack> tracks;
    /// Scaled seconds.
    float elapsed = 0;
    int keyCount = 0;
};

#pragma once

#include <optional>

#include "platform/assets/asset.h"
#include "platform/math/animation_curve.h"
#include "platform/scene/game_object.h"

class ContentNode;

/// Calls a method by name on the animated object's components when the clip passes `time`.
struct AnimationEvent {
    float time = 0;
    /// May be empty, in which case the event only makes the clip that long.
    std::string functionName = {};
    MessageArgument argument = {};
};

/// Drives one value of one object.
struct AnimationTrack {
    /// From the animated object; empty for that object itself.
    std::string path;
    std::string component = "Transform";
    /// A field or property that the component describes, its "enabled", or the object's "active".
    std::string property;
    /// Set when the track drives just this one number of a vector or colour.
    std::optional<int> channel;
    /// One for each number, or one for all.
    List<AnimationCurve> curves;
    /// Where the track was written, for the log.
    std::string origin;
};

void ReadValue(const ContentNode& node, AnimationEvent& event);
void ReadValue(const ContentNode& node, AnimationTrack& track);

/// Curves and events over time, played by an Animation or an Animator.
class AnimationClip : public Asset {
public:
    static constexpr const char* folder = "animations";

    void Describe(Schema& schema) override;
    void OnLoaded() override;

    /// Seconds up to the last key or event, or the length that the content gives if that is longer.
    float GetLength() const { return length; }
    const List<AnimationTrack>& GetTracks() const { return tracks; }
    /// Sorted by time.
    const List<AnimationEvent>& GetEvents() const { return events; }

    /// Adds or replaces a curve: SetCurve("Arm/Hand", "Transform", "localRotation.w", curve).
    void SetCurve(std::string path, std::string component, std::string_view property, AnimationCurve curve);
    void ClearCurves();
    void AddEvent(AnimationEvent event);
    /// Changes whenever the tracks do.
    int GetRevision() const { return revision; }

    WrapMode wrapMode = WrapMode::Once;

private:
    void Refresh();

    List<AnimationTrack> tracks;
    List<AnimationEvent> events;
    std::string givenName;
    float givenLength = 0;
    float length = 0;
    int revision = 0;
};

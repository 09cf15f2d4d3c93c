/*
 * Records rigid bodies into seven curves apiece and writes these to a clip. Begin builds the
 * tracks and schedules both the repeated Sample and one Finish; Sample feeds local poses through
 * AddKey; Finish copies the curves to the clip and cancels what is still scheduled. Those
 * scheduled calls are the recording state, since IsRecording only asks whether one is pending. The
 * order of a track's curves has to match propertyNames, because Sample fills them and Finish names
 * them by index.
 */
#include "effects/debug/clip_recorder.h"

#include "platform/animation/animation_clip.h"
#include "platform/graphics/gui.h"
#include "platform/graphics/screen.h"
#include "platform/physics/rigidbody.h"

VELTRANE_COMPONENT(ClipRecorder);

namespace {

constexpr std::array<std::string_view, 7> propertyNames{"localPosition.x", "localPosition.y", "localPosition.z",
                                                        "localRotation.x", "localRotation.y", "localRotation.z",
                                                        "localRotation.w"};
constexpr Vector2 buttonSize{128, 64};
/// From the bottom of the screen to the button's top.
constexpr float buttonRise = 96;

}  // namespace

void ClipRecorder::Describe(Schema& schema) {
    schema.Field("clip", clip).Required();
    schema.Field("sampleInterval", sampleInterval);
    schema.Field("duration", duration);
    schema.Field("positionThreshold", positionThreshold);
    schema.Field("rotationThreshold", rotationThreshold);
    schema.Field("recordOnStart", recordOnStart);
    schema.Field("density", density);
    schema.Method("Begin", &ClipRecorder::Begin);
    schema.Method("Finish", &ClipRecorder::Finish);
}

void ClipRecorder::Start() {
    if (recordOnStart) Begin();
}

void ClipRecorder::Update() { elapsed += Time::GetDeltaTime(); }

void ClipRecorder::Begin() {
    elapsed = 0;
    keyCount = 0;
    tracks.clear();
    for (const Ref<Rigidbody>& body : GetComponentsInChildren<Rigidbody>()) {
        if (density > 0) body->SetDensity(density);
        tracks.push_back({body->GetTransform(), {}});
    }
    // The old curves go now, not when the new ones are written.
    clip->ClearCurves();
    InvokeRepeating(&ClipRecorder::Sample, 0, sampleInterval);
    Invoke(&ClipRecorder::Finish, duration);
}

// The value is compared with the last key, not the last sample, so slow drift adds up: at a
// threshold of 0.001, a value moving 0.0004 a sample gets its next key on the third, at 0.0012. An
// empty curve takes its first value whatever the threshold.
void ClipRecorder::AddKey(AnimationCurve& curve, float value, float threshold) {
    if (!curve.IsEmpty() && std::abs(value - curve.GetKeys().back().value) <= threshold) return;
    curve.AddKey(elapsed, value);
    ++keyCount;
}

void ClipRecorder::Sample() {
    for (ClipRecorderTrack& track : tracks) {
        const Vector3 position = track.transform->GetLocalPosition();
        for (int axis = 0; axis < 3; ++axis) AddKey(track.curves[axis], position[axis], positionThreshold);
        const Quaternion rotation = track.transform->GetLocalRotation();
        const std::array<float, 4> parts{rotation.x, rotation.y, rotation.z, rotation.w};
        // Rotation follows the three position curves, so part 0 goes to curve 3 and part 3 to
        // curve 6.
        for (int part = 0; part < 4; ++part) AddKey(track.curves[3 + part], parts[part], rotationThreshold);
    }
}

void ClipRecorder::Finish() {
    for (const ClipRecorderTrack& track : tracks) {
        const std::string path = PathOf(*track.transform);
        for (int curve = 0; curve < 7; ++curve)
            clip->SetCurve(path, "Transform", propertyNames[curve], track.curves[curve]);
        Debug::Log("Recorded {0}", path);
    }
    // An event without a method marks where the clip ends.
    clip->AddEvent({.time = elapsed});
    // Drops the timed Finish too, so a recording stopped early by the button is not written again
    // when its duration runs out.
    CancelInvoke();
    SetEnabled(false);
    Debug::Log("The clip holds {0} recorded keys", keyCount);
}

std::string ClipRecorder::PathOf(const Transform& tracked) const {
    if (&tracked == &GetTransform()) return "";
    std::string path = tracked.GetGameObject().GetName();
    // Names are put in front on the way up, and the recorder's own is left out: Wheel under Cart
    // under the recorder gives "Cart/Wheel".
    for (Ref<Transform> parent = tracked.GetParent(); parent && parent.Get() != &GetTransform();
         parent = parent->GetParent()) {
        path = parent->GetGameObject().GetName() + "/" + path;
    }
    return path;
}

void ClipRecorder::OnGUI() {
    const Rect place{static_cast<float>(Screen::GetWidth()) / 2 - buttonSize.x / 2,
                     static_cast<float>(Screen::GetHeight()) - buttonRise, buttonSize.x, buttonSize.y};
    const std::string time = Text::Format("{0:.1f}", elapsed);
    if (IsRecording()) {
        if (Gui::Button(place, "Stop at " + time + " s")) Finish();
    } else if (Gui::Button(place, "Record (last " + time + " s)")) {
        Begin();
    }
}

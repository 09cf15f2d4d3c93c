/*
 * Turns written animation content into curves and events, and keeps a clip's length, event order
 * and revision in step with them. Reading goes from key to curve to track: a list of [time, value]
 * keys becomes one curve for each number of the widest value, with tangents set by the track's
 * blend. Clips can also be built in code, through the same splitting of property names. Both ways
 * end in a refresh, which has to follow a change to the tracks or events because the length and
 * revision are stored, not worked out on request.
 */
#include "platform/animation/animation_clip.h"

#include "platform/assets/schema.h"
#include "platform/core/text.h"

namespace {

/// How a track gets from each key to the next.
enum class Blend { Linear, Smooth, Eased, EaseIn, EaseOut, Overshoot, Step };

struct Key {
    float time = 0;
    // A list of two or three numbers leaves the rest of these in place, so [5, 6] reads as 5, 6,
    // 0, 1.
    std::array<float, 4> numbers = {0, 0, 0, 1};
    int count = 1;
    bool isSwitch = false;
};

Key ReadKey(const ContentNode& node) {
    if (!node.IsList() || node.AsList().size() != 2) node.Fail("expected [time, value]");
    Key key{node.AsList()[0].AsFloat()};
    const ContentNode& value = node.AsList()[1];
    if (value.IsList()) {
        key.count = static_cast<int>(value.AsList().size());
        // Checked before the copy, which would otherwise write past the four numbers of the array.
        if (key.count < 2 || key.count > 4) value.Fail("expected 2 to 4 numbers");
        std::ranges::transform(value.AsList(), key.numbers.begin(), &ContentNode::AsFloat);
    } else if (const std::optional<Color> color = Color::Parse(value.AsText())) {
        key.numbers = {color->r, color->g, color->b, color->a};
        key.count = 4;
    } else {
        key.isSwitch = value.AsText() == "true" || value.AsText() == "false";
        // A single value fills all four channels, so it can stand beside wider keys: 1 followed by
        // [2, 3, 4] starts three curves at 1. A switch becomes 1 or 0.
        key.numbers.fill(key.isSwitch ? value.AsBool() : value.AsFloat());
    }
    return key;
}

/// The slopes at the start and the end of a stretch, as multiples of the straight line's.
std::pair<float, float> GetSlopeFactors(Blend blend) {
    switch (blend) {
        case Blend::Eased: return {0, 0};
        case Blend::EaseIn: return {0, 2};
        case Blend::EaseOut: return {2, 0};
        case Blend::Overshoot: return {4.7f, 0};  // a tenth past the key, and back
        // Right for Linear. Smooth and Step pass through here too, but MakeCurve replaces their
        // tangents.
        default: return {1, 1};
    }
}

AnimationCurve MakeCurve(const List<Key>& keys, int channel, Blend blend) {
    const auto slope = [&](int from, int to) {
        // The outer sides of the first and last key have no stretch, so their tangent is 0.
        if (!keys.HasIndex(from) || !keys.HasIndex(to)) return 0.0f;
        return (keys[to].numbers[channel] - keys[from].numbers[channel]) / (keys[to].time - keys[from].time);
    };
    const auto [leaving, arriving] = GetSlopeFactors(blend);
    AnimationCurve curve;
    for (int i = 0; i < keys.Count(); ++i) {
        // Keys of 0 at 0 s and 10 at 2 s have a slope of 5; with EaseIn the curve leaves the first
        // at 0 and reaches the second at 10.
        Keyframe key{keys[i].time, keys[i].numbers[channel], slope(i - 1, i) * arriving, slope(i, i + 1) * leaving};
        if (blend == Blend::Step) key.inTangent = key.outTangent = Mathf::Infinity;
        if (blend == Blend::Smooth) {
            // The slope between the two neighbours, or of the one stretch at either end. Values 0,
            // 4 and 6 at 0, 1 and 3 s give 4, 2 and 1.
            key.inTangent = key.outTangent = slope(std::max(i - 1, 0), std::min(i + 1, keys.Count() - 1));
        }
        curve.AddKey(key);
    }
    return curve;
}

List<AnimationCurve> ReadCurves(const ContentNode& node, Blend blend) {
    List<Key> keys;
    for (const ContentNode& entry : node.AsList()) {
        const Key key = ReadKey(entry);
        // Equal times are refused as well, since MakeCurve divides by the difference.
        if (!keys.empty() && key.time <= keys.back().time) entry.Fail("key times must rise");
        keys.push_back(key);
    }
    if (keys.empty()) node.Fail("needs at least one key");
    // A switch has no values between off and on. A lone key has no neighbour, and Smooth would
    // divide zero by zero for it.
    if (keys.Count() == 1 || keys.front().isSwitch) blend = Blend::Step;

    List<AnimationCurve> curves;
    const int count = std::ranges::max(keys, {}, &Key::count).count;
    for (int channel = 0; channel < count; ++channel) curves.push_back(MakeCurve(keys, channel, blend));
    return curves;
}

/// Splits off an ending such as ".x" or ".a".
void SetProperty(AnimationTrack& track, std::string_view name) {
    const bool hasLetter = name.size() > 2 && name[name.size() - 2] == '.';
    const std::size_t letter = hasLetter ? std::string_view("xyzwrgba").find(name.back()) : name.npos;
    if (letter != name.npos) {
        // Both sets of letters share the channels 0 to 3: "w" is found at 3 and "a" at 7, and both
        // give 3. Another ending, such as ".q", stays part of the name.
        track.channel = static_cast<int>(letter % 4);
        name.remove_suffix(2);
    }
    track.property = name;
}

// Makes a misspelt field an error that lists the known ones, where it would otherwise go
// unnoticed.
void CheckKeys(const ContentNode& map, const List<std::string>& known) {
    for (const ContentNode& entry : map.AsMap()) {
        if (!known.Contains(entry.GetKey()))
            entry.Fail("there is no such field; there are: " + Text::Join(known, ", "));
    }
}

template <class T>
void ReadIfGiven(const ContentNode& map, std::string_view key, T& value) {
    // An absent field leaves the value as it was, so defaults must be set before the call.
    if (const ContentNode* entry = map.Find(key)) ReadValue(*entry, value);
}

}  // namespace

void ReadValue(const ContentNode& node, AnimationEvent& event) {
    CheckKeys(node, {"time", "call", "argument"});
    event.time = node.Require("time").AsFloat();
    event.functionName = node.Require("call").AsText();
    // The method that is called turns the text into what it takes.
    if (const ContentNode* argument = node.Find("argument")) event.argument = argument->AsText();
}

void ReadValue(const ContentNode& node, AnimationTrack& track) {
    CheckKeys(node, {"path", "component", "property", "blend", "keys"});
    Blend blend = Blend::Linear;
    ReadIfGiven(node, "blend", blend);
    ReadIfGiven(node, "path", track.path);
    ReadIfGiven(node, "component", track.component);
    if (track.component != "Transform" && !ComponentType::Find(track.component)) {
        node.Fail("there is no component " + track.component);
    }
    SetProperty(track, node.Require("property").AsText());
    track.curves = ReadCurves(node.Require("keys"), blend);
    // "position.x" takes one curve, while a key such as [1, 2] would have made two.
    if (track.channel && track.curves.Count() > 1) node.Fail("the keys of this property are single numbers");
    track.origin = node.GetLocation();
}

void AnimationClip::Describe(Schema& schema) {
    schema.Field("name", givenName);
    schema.Field("length", givenLength);
    schema.Field("wrapMode", wrapMode);
    schema.Field("tracks", tracks);
    schema.Field("events", events);
}

void AnimationClip::OnLoaded() {
    SetName(givenName);
    Refresh();
}

void AnimationClip::SetCurve(std::string path, std::string component, std::string_view property, AnimationCurve curve) {
    AnimationTrack added{.path = std::move(path), .component = std::move(component), .origin = GetName()};
    SetProperty(added, property);
    added.curves.push_back(std::move(curve));
    const auto identity = [](const AnimationTrack& t) { return std::tie(t.path, t.component, t.property, t.channel); };
    // The channel counts too, so "localRotation.x" and "localRotation.w" live side by side. This
    // runs before the new track is added, or it would remove that one as well.
    tracks.RemoveIf([&](const AnimationTrack& track) { return identity(track) == identity(added); });
    tracks.push_back(std::move(added));
    Refresh();
}

void AnimationClip::ClearCurves() {
    tracks.clear();
    // The events stay, so the length falls back to the last of them or to the given length.
    Refresh();
}

void AnimationClip::AddEvent(AnimationEvent event) {
    events.push_back(std::move(event));
    Refresh();
}

void AnimationClip::Refresh() {
    ++revision;
    // Events at the same time keep the order in which they were added. The next line relies on the
    // last event being the latest.
    std::ranges::stable_sort(events, {}, &AnimationEvent::time);
    length = std::max({0.0f, givenLength, events.empty() ? 0 : events.back().time});
    // The first curve speaks for its track, because curves read together share their key times. A
    // given length of 2 with a last event at 1.5 and a last key at 3 makes 3.
    for (const AnimationTrack& track : tracks) length = std::max(length, track.curves.front().GetEndTime());
}

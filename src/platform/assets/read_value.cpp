/*
 * Converts content nodes into typed values, with one ReadValue overload for each target type.
 * Lists of numbers go through ReadNumbers, which insists on an exact length, and the richer types
 * build on the simpler readers: a gradient reads colours, and a layer mask reads layers or, for an
 * exception, another mask. Many types accept a short form beside the full one, so the shape of the
 * node (scalar, list or map) decides how it is read. Input that fits no form is reported through
 * Fail on the node concerned.
 */
#include "platform/assets/field_type.h"
#include "platform/core/text.h"

namespace {

template <std::size_t count>
std::array<float, count> ReadNumbers(const ContentNode& node) {
    // The length must be settled before the copy below, which writes one float per list entry into
    // an array of exactly `count`.
    if (!node.IsList() || node.AsList().size() != count)
        node.Fail(Text::Format("expected a list of {} numbers", count));
    std::array<float, count> numbers;
    std::ranges::transform(node.AsList(), numbers.begin(), &ContentNode::AsFloat);
    return numbers;
}

/// One number stands for all components.
template <class Vector, std::size_t count>
Vector ReadVector(const ContentNode& node) {
    std::array<float, count> numbers;
    // A scalar 2 read as a Vector3 gives (2, 2, 2). The cast to void gives both branches the same
    // type, as fill returns nothing.
    node.IsScalar() ? numbers.fill(node.AsFloat()) : void(numbers = ReadNumbers<count>(node));
    return std::make_from_tuple<Vector>(numbers);
}

enum class Blend { Linear, Smooth, Eased, Step };

float Slope(const Keyframe& from, const Keyframe& to) {
    // Equal times occur when ReadKeys compares an end key with itself; the slope is then 0 instead
    // of 0 divided by 0.
    return to.time == from.time ? 0 : (to.value - from.value) / (to.time - from.time);
}

/// A key is [time, value], whose tangents follow from `blend`, or [time, value, in tangent, out tangent].
AnimationCurve ReadKeys(const ContentNode& node, Blend blend) {
    const std::vector<ContentNode>& entries = node.AsList();
    List<Keyframe> keys;
    for (const ContentNode& entry : entries) {
        if (entry.IsList() && entry.AsList().size() == 4) {
            const auto [time, value, in, out] = ReadNumbers<4>(entry);
            keys.push_back({time, value, in, out});
        } else {
            // Any shape other than four or two numbers fails here, a list of three included.
            const auto [time, value] = ReadNumbers<2>(entry);
            keys.push_back({time, value});
        }
        // Equal times are refused too, so two different keys never give Slope a zero time
        // difference.
        if (keys.Count() > 1 && keys.back().time <= keys[keys.Count() - 2].time) entry.Fail("key times must rise");
    }

    AnimationCurve curve;
    for (int i = 0; i < keys.Count(); ++i) {
        Keyframe key = keys[i];
        // At the ends a key is its own neighbour, so a linear curve gets an in tangent of 0 at its
        // first key and an out tangent of 0 at its last.
        const Keyframe& before = keys[std::max(i - 1, 0)];
        const Keyframe& after = keys[std::min(i + 1, keys.Count() - 1)];
        // Keys written with four numbers keep their tangents whatever the blend. For [0, 0], [1,
        // 2], [3, 2], the middle key gets 2 in and 0 out when linear, and 2/3 on both sides when
        // smooth. Eased leaves the key as it was built from time and value.
        if (entries[i].AsList().size() == 2) {
            if (blend == Blend::Linear) key = {key.time, key.value, Slope(before, key), Slope(key, after)};
            if (blend == Blend::Smooth) key.inTangent = key.outTangent = Slope(before, after);
            if (blend == Blend::Step) key.inTangent = key.outTangent = Mathf::Infinity;
        }
        curve.AddKey(key);
    }
    return curve;
}

}  // namespace

void ReadValue(const ContentNode& node, bool& value) { value = node.AsBool(); }
void ReadValue(const ContentNode& node, int& value) { value = node.AsInt(); }
void ReadValue(const ContentNode& node, std::int64_t& value) { value = node.AsLong(); }
void ReadValue(const ContentNode& node, float& value) { value = node.AsFloat(); }
void ReadValue(const ContentNode& node, double& value) { value = node.AsDouble(); }
void ReadValue(const ContentNode& node, std::string& value) { value = node.AsText(); }
void ReadValue(const ContentNode& node, Vector2& value) { value = ReadVector<Vector2, 2>(node); }
void ReadValue(const ContentNode& node, Vector3& value) { value = ReadVector<Vector3, 3>(node); }
void ReadValue(const ContentNode& node, Vector4& value) { value = ReadVector<Vector4, 4>(node); }

void ReadValue(const ContentNode& node, Quaternion& value) {
    // Three angles are required; the single number that ReadVector accepts is an error here.
    value = Quaternion::Euler(std::make_from_tuple<Vector3>(ReadNumbers<3>(node)));
}

void ReadValue(const ContentNode& node, Rect& value) {
    const auto [x, y, width, height] = ReadNumbers<4>(node);
    value = {x, y, width, height};
}

void ReadValue(const ContentNode& node, Color& value) {
    if (node.IsList() && node.AsList().size() == 3) {
        const auto [r, g, b] = ReadNumbers<3>(node);
        value = {r, g, b};
    } else if (node.IsList()) {
        // Lists that have neither three nor four entries end up here as well and fail in
        // ReadNumbers.
        const auto [r, g, b, a] = ReadNumbers<4>(node);
        value = {r, g, b, a};
    } else if (const auto parsed = node.IsScalar() ? Color::Parse(node.AsText()) : std::nullopt) {
        value = *parsed;
    } else {
        // The message mentions quotes because YAML takes an unquoted # after a space as the start
        // of a comment.
        node.Fail("expected a colour such as \"#ff8800\", with the quotes, or [1, 0.5, 0]");
    }
}

int ReadLayer(const ContentNode& node) {
    // A number wins over a name. Both then pass the same check, so a number must also belong to an
    // existing layer.
    const int layer = Text::ParseInt(node.AsText()).value_or(LayerMask::NameToLayer(node.AsText()));
    if (!LayerMask::All().Contains(layer)) node.Fail("there is no layer " + node.AsText());
    return layer;
}

void ReadValue(const ContentNode& node, LayerMask& value) {
    if (node.IsScalar()) {
        value = node.AsText() == "all" ? LayerMask::All() : LayerMask::Of(ReadLayer(node));
    } else if (node.IsMap()) {
        // The exception may take any form that a mask can: `except: [2, 3]` first yields layers 2
        // and 3, then everything but those.
        ReadValue(node.Require("except"), value);
        value = ~value;
    } else {
        value = {};
        // An empty list gives an empty mask. The word "all" has no special meaning inside a list,
        // since entries go straight to ReadLayer.
        for (const ContentNode& layer : node.AsList()) value = value | LayerMask::Of(ReadLayer(layer));
    }
}

void ReadValue(const ContentNode& node, AnimationCurve& value) {
    if (node.IsScalar()) {
        if (node.AsText() == "linear") return void(value = AnimationCurve::Linear(0, 0, 1, 1));
        if (node.AsText() == "eased") return void(value = AnimationCurve::EaseInOut(0, 0, 1, 1));
        // A plain number is a constant curve with a single key. The words are tested first because
        // AsFloat cannot read them.
        value = {Keyframe{0, node.AsFloat()}};
    } else if (node.IsMap()) {
        Blend blend = Blend::Linear;
        WrapMode wrap = WrapMode::ClampForever;
        for (const ContentNode& entry : node.AsMap()) {
            if (entry.GetKey() == "blend") {
                ReadValue(entry, blend);
            } else if (entry.GetKey() == "wrap") {
                ReadValue(entry, wrap);
            } else if (entry.GetKey() != "keys") {
                entry.Fail("a curve has keys, blend and wrap");
            }
        }
        // Keys are read after the loop so that `blend` counts even when it is written below them.
        // The wrap modes follow, because this assignment replaces the whole curve.
        value = ReadKeys(node.Require("keys"), blend);
        value.preWrapMode = value.postWrapMode = wrap;
    } else {
        value = ReadKeys(node, Blend::Linear);
    }
}

void ReadValue(const ContentNode& node, Gradient& value) {
    value.keys.clear();
    // One colour fills the gradient with a single key. It has to be text, as a list is taken for a
    // list of keys.
    if (node.IsScalar()) return ReadValue(node, value.keys.emplace_back().color);
    for (const ContentNode& entry : node.AsList()) {
        if (!entry.IsList() || entry.AsList().size() != 2) entry.Fail("expected [time, colour]");
        Gradient::Key key{entry.AsList()[0].AsFloat()};
        ReadValue(entry.AsList()[1], key.color);
        // Unlike in a curve, two keys may share a time.
        if (!value.keys.empty() && key.time < value.keys.back().time) entry.Fail("key times must rise");
        value.keys.push_back(key);
    }
}

int ReadEnumerator(const ContentNode& node, std::span<const std::string_view> names) {
    // A number is taken as the value itself, without a look at the names.
    if (const auto number = Text::ParseInt(node.AsText())) return *number;
    List<std::string> choices;
    for (std::size_t value = 0; value < names.size(); ++value) {
        // The position in `names` is the value, so an empty name marks a gap: it cannot be chosen
        // and is left out of the message, but still counts. With "A", "" and "C", the text "c"
        // gives 2.
        if (names[value].empty()) continue;
        if (Text::ToLower(names[value]) == Text::ToLower(node.AsText())) return static_cast<int>(value);
        choices.emplace_back(names[value]);
    }
    node.Fail(Text::Format("{} is not one of {}", node.AsText(), Text::Join(choices, ", ")));
}

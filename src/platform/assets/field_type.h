#pragma once

#include <array>
#include <span>

#include "platform/assets/resources.h"
#include "platform/core/enum_names.h"
#include "platform/core/ordered_map.h"
#include "platform/math/animation_curve.h"
#include "platform/math/geometry.h"
#include "platform/math/gradient.h"
#include "platform/scene/layer_mask.h"

/// What the references in a content file are relative to.
struct ReadContext {
    /// The object whose component is being read, for "./Child" and "../Sibling".
    GameObject* object = nullptr;
    /// For "/Name": the top of the prefab, or the scene's top-level objects as its children.
    GameObject* fileRoot = nullptr;

    /// The object that a path leads to, or the component there that `accepts` takes. Throws ContentError.
    Object& Resolve(const ContentNode& node, const std::type_info& type, bool (*accepts)(const Object&)) const;
};

/// Leads from the objects of a subtree to those of its copy.
class CloneMap {
public:
    CloneMap();

    void Add(Object& original, Object& copy);
    /// Call once, between the last Add and the first Remap.
    void Seal();
    /// The copy's counterpart, or the object itself when it lies outside the subtree.
    Object* Remap(Object* object) const;

private:
    std::vector<std::pair<Object*, Object*>> pairs;
};

/// How values of one C++ type are read from content and copied by Instantiate.
struct FieldType {
    const std::type_info& info;
    void (*read)(void* value, const ContentNode& node, const ReadContext& context);
    void (*copy)(const void* from, void* to, const CloneMap& map);
    bool (*isSet)(const void* value);

    template <class T>
    static const FieldType& Of();
};

// Values that are copied as they are. Overloading ReadValue lets content set a further type.
void ReadValue(const ContentNode& node, bool& value);
void ReadValue(const ContentNode& node, int& value);
void ReadValue(const ContentNode& node, std::int64_t& value);
void ReadValue(const ContentNode& node, float& value);
void ReadValue(const ContentNode& node, double& value);
void ReadValue(const ContentNode& node, std::string& value);
void ReadValue(const ContentNode& node, Vector2& value);
void ReadValue(const ContentNode& node, Vector3& value);
void ReadValue(const ContentNode& node, Vector4& value);
void ReadValue(const ContentNode& node, Quaternion& value);
void ReadValue(const ContentNode& node, Color& value);
void ReadValue(const ContentNode& node, Rect& value);
void ReadValue(const ContentNode& node, LayerMask& value);
void ReadValue(const ContentNode& node, AnimationCurve& value);
void ReadValue(const ContentNode& node, Gradient& value);
int ReadEnumerator(const ContentNode& node, std::span<const std::string_view> names);
/// A layer's name or number.
int ReadLayer(const ContentNode& node);

template <class E>
requires std::is_enum_v<E>
void ReadValue(const ContentNode& node, E& value) { value = static_cast<E>(ReadEnumerator(node, EnumNames<E>::all)); }

/// A plain struct that lists its fields as components do.
template <class T>
concept Record = requires(T& record, Schema& schema) {
    record.Describe(schema);
};

using DescribeFunction = void (*)(void* record, Schema& schema);
void ReadRecord(void* record, DescribeFunction describe, const ContentNode& node, const ReadContext& context);
void CopyRecord(const void* from, void* to, DescribeFunction describe, const CloneMap& map);

template <class T>
struct FieldCodec {
    static void Read(T& value, const ContentNode& node, const ReadContext&) { ReadValue(node, value); }
    static void Copy(const T& from, T& to, const CloneMap&) { to = from; }
};

template <Record T>
struct FieldCodec<T> {
    static void Describe(void* record, Schema& schema) { static_cast<T*>(record)->Describe(schema); }
    static void Read(T& value, const ContentNode& node, const ReadContext& context) {
        ReadRecord(&value, Describe, node, context);
    }
    static void Copy(const T& from, T& to, const CloneMap& map) { CopyRecord(&from, &to, Describe, map); }
};

template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(Ref<T>& value, const ContentNode& node, const ReadContext& context) {
        const auto accepts = [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; };
        value = node.IsNull() ? nullptr : static_cast<T*>(&context.Resolve(node, typeid(T), accepts));
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, const CloneMap& map) {
        to = static_cast<T*>(map.Remap(from.Get()));
    }
};

template <std::derived_from<Asset> T>
struct FieldCodec<Shared<T>> {
    static void Read(Shared<T>& value, const ContentNode& node, const ReadContext&) {
        value = std::static_pointer_cast<T>(Resources::Read(AssetKind::Of<T>(), node));
    }
    static void Copy(const Shared<T>& from, Shared<T>& to, const CloneMap&) { to = from; }
};

/// A shared record that is no asset belongs to its component, so a copy of the component gets its own.
template <class T>
struct FieldCodec<Shared<T>> {
    static void Read(Shared<T>& value, const ContentNode& node, const ReadContext& context) {
        if (node.IsNull()) return value.reset();
        if (!value) value = std::make_shared<T>();
        FieldCodec<T>::Read(*value, node, context);
    }
    static void Copy(const Shared<T>& from, Shared<T>& to, const CloneMap& map) {
        to = from ? std::make_shared<T>() : nullptr;
        if (from) FieldCodec<T>::Copy(*from, *to, map);
    }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static void Read(std::optional<T>& value, const ContentNode& node, const ReadContext& context) {
        if (node.IsNull()) return value.reset();
        FieldCodec<T>::Read(value ? *value : value.emplace(), node, context);
    }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, const CloneMap& map) {
        to.reset();
        if (from) FieldCodec<T>::Copy(*from, to.emplace(), map);
    }
};

template <class T>
struct FieldCodec<List<T>> {
    static void Read(List<T>& list, const ContentNode& node, const ReadContext& context) {
        list.clear();
        for (const ContentNode& item : node.AsList()) {
            T value{};
            FieldCodec<T>::Read(value, item, context);
            list.push_back(std::move(value));
        }
    }
    static void Copy(const List<T>& from, List<T>& to, const CloneMap& map) {
        if constexpr (std::is_arithmetic_v<T>) {
            to = from;
        } else {
            to.resize(from.size());
            for (int i = 0; i < from.Count(); ++i) FieldCodec<T>::Copy(from[i], to[i], map);
        }
    }
};

template <class T, std::size_t count>
struct FieldCodec<std::array<T, count>> {
    static void Read(std::array<T, count>& array, const ContentNode& node, const ReadContext& context) {
        if (node.AsList().size() != count) node.Fail("expected a list of " + std::to_string(count));
        for (std::size_t i = 0; i < count; ++i) FieldCodec<T>::Read(array[i], node.AsList()[i], context);
    }
    static void Copy(const std::array<T, count>& from, std::array<T, count>& to, const CloneMap& map) {
        for (std::size_t i = 0; i < count; ++i) FieldCodec<T>::Copy(from[i], to[i], map);
    }
};

/// An override adds to the map that is there.
template <class T>
struct FieldCodec<OrderedMap<std::string, T>> {
    using Map = OrderedMap<std::string, T>;

    static void Read(Map& entries, const ContentNode& node, const ReadContext& context) {
        for (const ContentNode& entry : node.AsMap()) FieldCodec<T>::Read(entries[entry.GetKey()], entry, context);
    }
    static void Copy(const Map& from, Map& to, const CloneMap& map) {
        to.clear();
        for (const auto& [key, value] : from) FieldCodec<T>::Copy(value, to[key], map);
    }
};

template <class T>
bool IsFieldSet(const T& value) {
    if constexpr (requires { value.empty(); }) {
        return !value.empty();
    } else if constexpr (requires { value.IsEmpty(); }) {
        return !value.IsEmpty();
    } else if constexpr (std::is_class_v<T> && std::is_constructible_v<bool, const T&>) {
        return static_cast<bool>(value);
    } else {
        return true;
    }
}

template <class T>
const FieldType& FieldType::Of() {
    static constexpr FieldType type{typeid(T),
                                    [](void* value, const ContentNode& node, const ReadContext& context) {
                                        FieldCodec<T>::Read(*static_cast<T*>(value), node, context);
                                    },
                                    [](const void* from, void* to, const CloneMap& map) {
                                        FieldCodec<T>::Copy(*static_cast<const T*>(from), *static_cast<T*>(to), map);
                                    },
                                    [](const void* value) { return IsFieldSet(*static_cast<const T*>(value)); }};
    return type;
}

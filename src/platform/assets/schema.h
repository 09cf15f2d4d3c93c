#pragma once

#include "platform/assets/field_type.h"
#include "platform/core/inline_function.h"

/// Reads and writes one value of one object. It is good for as long as that object lives. Animation calls it for
/// thousands of values a frame, so what it calls is kept inside it rather than in blocks of the heap.
template <class T>
struct Accessor {
    InlineFunction<T()> get;
    InlineFunction<void(const T&)> set;
};

/// What a Describe method fills in. One description serves loading, cloning, validation, animation and calls by name.
/// Names must be string literals.
class Schema {
public:
    struct FieldEntry {
        std::string_view name;
        void* value;
        const FieldType* type;
        bool isRequired = false;

        /// Content must give the reference, asset, text, curve or list a value.
        void Required() { isRequired = true; }
    };

    /// Loading and cloning need only the fields, and skip the cost of the rest.
    enum class Scope { Fields, Everything };

    explicit Schema(Scope scope = Scope::Fields);

    /// The description of a component, asset or record.
    template <class T>
    static Schema Of(T& described) {
        Schema schema(Scope::Everything);
        described.Describe(schema);
        return schema;
    }

    /// A value that content sets, Instantiate copies and animation may drive. `docs/content.md` lists the types.
    template <class T>
    FieldEntry& Field(std::string_view name, T& value) {
        return AddField(name, &value, FieldType::Of<T>());
    }

    /// A value that animation and tweens reach through accessors. It hides a field of the same name from them.
    template <class Self, class Getter, class Setter>
    void Property(std::string_view name, Self* self, Getter getter, Setter setter) {
        if (scope == Scope::Fields) return;
        using T = std::remove_cvref_t<std::invoke_result_t<Getter, Self*>>;
        AddProperty(name, typeid(T),
                    std::make_shared<Accessor<T>>([=] { return std::invoke(getter, self); },
                                                  [=](const T& value) { std::invoke(setter, self, value); }));
    }

    /// A method that animation events and GameObject::SendMessage may call. It takes nothing, or one bool, int, float,
    /// enum, text, Ref or list of floats, which arrives as a text with blanks between the numbers.
    template <class Self, class Result, class... Parameters>
    void Method(std::string_view name, Result (Self::*method)(Parameters...)) {
        static_assert(sizeof...(Parameters) <= 1);
        if (scope == Scope::Fields) return;
        methods.push_back({name, [method](Component& component, [[maybe_unused]] const MessageArgument& argument) {
                               Self& self = static_cast<Self&>(component);
                               const auto call = [&] {
                                   return (self.*method)(Convert<std::remove_cvref_t<Parameters>>(argument)...);
                               };
                               if constexpr (std::is_same_v<Result, Routine>) {
                                   self.StartCoroutine(call());
                               } else {
                                   call();
                               }
                           }});
    }

    /// A static function of the class, called by name as a method is, whichever object carries the component.
    template <class Result, class... Parameters>
    void Method(std::string_view name, Result (*function)(Parameters...)) {
        static_assert(sizeof...(Parameters) <= 1);
        if (scope == Scope::Fields) return;
        methods.push_back({name, [function](Component&, [[maybe_unused]] const MessageArgument& argument) {
                               function(Convert<std::remove_cvref_t<Parameters>>(argument)...);
                           }});
    }

    /// Nothing when there is no property or field with this name and type.
    template <class T>
    std::optional<Accessor<T>> FindAccessor(std::string_view name) const {
        if (const void* property = FindProperty(name, typeid(T))) return *static_cast<const Accessor<T>*>(property);
        const FieldEntry* field = FindField(name);
        if (!field || field->type->info != typeid(T)) return std::nullopt;
        T* value = static_cast<T*>(field->value);
        return Accessor<T>{[value] { return *value; }, [value](const T& newValue) { *value = newValue; }};
    }

    const std::vector<FieldEntry>& GetFields() const { return fields; }
    const FieldEntry* FindField(std::string_view name) const;
    bool HasMethod(std::string_view name) const;
    /// `component` must be the one that was described. False when it has no such method.
    bool Call(Component& component, std::string_view name, const MessageArgument& argument) const;

    /// Sets the fields that a map names, leaving alone the key `skipped`. Throws ContentError.
    void Read(const ContentNode& map, const ReadContext& context, std::string_view skipped = {}) const;
    /// Throws ContentError, pointing at `where`, when a required field has no value.
    void CheckRequired(const ContentNode& where, std::string_view owner = {}) const;
    void Clear();

private:
    struct PropertyEntry {
        std::string_view name;
        const std::type_info* type;
        Shared<void> accessor;
    };
    struct MethodEntry {
        std::string_view name;
        std::function<void(Component&, const MessageArgument&)> call;
    };

    template <class T>
    static T Convert(const MessageArgument& argument) {
        if constexpr (std::is_same_v<T, std::string>) {
            return ToText(argument);
        } else if constexpr (std::is_same_v<T, List<float>>) {
            return ToNumbers(argument);
        } else if constexpr (std::is_floating_point_v<T> || std::is_same_v<T, bool>) {
            return static_cast<T>(ToNumber(argument));
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return static_cast<T>(Mathf::ToInt(ToNumber(argument)));
        } else {
            const auto* object = std::get_if<Ref<Object>>(&argument);
            return object ? object->As<std::remove_pointer_t<decltype(T().Get())>>() : nullptr;
        }
    }
    static double ToNumber(const MessageArgument& argument);
    static List<float> ToNumbers(const MessageArgument& argument);
    static std::string ToText(const MessageArgument& argument);

    FieldEntry& AddField(std::string_view name, void* value, const FieldType& type);
    void AddProperty(std::string_view name, const std::type_info& type, Shared<void> accessor);
    const void* FindProperty(std::string_view name, const std::type_info& type) const;

    Scope scope;
    std::vector<FieldEntry> fields;
    std::vector<PropertyEntry> properties;
    std::vector<MethodEntry> methods;
};

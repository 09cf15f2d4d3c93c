#pragma once

#include <array>
#include <string_view>
#include <utility>

/// The enumerators of `E` from 0 to 63 by value, so that content can name them. Values without a name are empty.
template <class E>
class EnumNames {
    template <E value>
    static constexpr std::string_view NameOf() {
        // The signature holds "value = Kind::Name", or "value = (Kind)7" when there is no such enumerator.
        std::string_view name = __PRETTY_FUNCTION__;
        name.remove_prefix(name.rfind("value = ") + 8);
        name = name.substr(0, name.find_first_of(";]"));
        name.remove_prefix(name.find_last_of(":)") + 1);
        return name.front() <= '9' ? std::string_view() : name;
    }

    template <int... values>
    static constexpr auto Collect(std::integer_sequence<int, values...>) {
        return std::array{NameOf<static_cast<E>(values)>()...};
    }

public:
    static constexpr auto all = Collect(std::make_integer_sequence<int, 64>());
};

/// Empty when the value has no name.
template <class E>
constexpr std::string_view NameOfEnum(E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < EnumNames<E>::all.size() ? EnumNames<E>::all[index] : std::string_view();
}

#pragma once

#include "platform/core/enum_names.h"
#include "platform/core/list.h"
#include "platform/math/random.h"

namespace EnumHelpers {

/// Each enumerator is as likely as any other. Only those from 0 to 63 are seen.
template <class E>
E RandomValue() {
    List<E> members;
    for (std::size_t value = 0; value < EnumNames<E>::all.size(); ++value) {
        if (!EnumNames<E>::all[value].empty()) members.push_back(static_cast<E>(value));
    }
    return members[Random::Range(0, members.Count())];
}

}  // namespace EnumHelpers

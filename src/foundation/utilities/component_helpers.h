#pragma once

#include "platform/scripting.h"

namespace ComponentHelpers {

/// Adds an adapter to the owner's object and files it in `adapters` under what its GetKind() says.
template <class Adapter, class Kind, class Base>
Adapter& AddAndRegister(Component& owner, OrderedMap<Kind, Ref<Base>>& adapters) {
    Adapter& adapter = owner.GetGameObject().AddComponent<Adapter>();
    adapters[adapter.GetKind()] = adapter;
    return adapter;
}

}  // namespace ComponentHelpers

#pragma once

#include "platform/assets/asset.h"

class Animator;

struct AnimatorStateInfo {
    std::string_view name;
    /// The whole part counts the loops.
    float normalizedTime = 0;
    /// Of the state's clip, in seconds.
    float length = 0;
};

/// Code on a state of a controller: `behaviours: [{type: MyBehaviour, ...}]`, with VELTRANE_ASSET in its source file.
/// Every animator that uses the controller shares it, so whatever changes belongs in the animator's parameters.
class StateMachineBehaviour : public Asset {
public:
    /// Every frame in which the state is the current one.
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) = 0;
};

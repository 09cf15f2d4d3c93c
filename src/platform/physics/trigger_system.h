#pragma once

#include "platform/physics/broad_phase.h"
#include "platform/physics/collider.h"
#include "platform/scene/enabled_list.h"
#include "platform/scene/layer_mask.h"

class Script;

/// Finds the colliders that overlap and tells their scripts what has changed since the last step.
///
/// Pairs go in the order in which their colliders were enabled, the older one of a pair first. Both hear of a meeting
/// even if the first is switched off by it, but a collider that is off takes part in no further pair.
class TriggerSystem {
public:
    /// A step is Begin, Add for each collider in the order of enabling, and Finish.
    void Begin();
    void Add(Collider& collider, Rigidbody* body);
    void Finish();

private:
    /// A collider as it stood when the step began.
    struct Member {
        bool IsStillOn() const;

        EnabledList<Collider>::Entry collider;
        Ref<Rigidbody> body;
        std::uint64_t serial;
        Shape shape;
        Bounds bounds;
    };

    /// Serial numbers, the lower first.
    using Pair = std::pair<std::uint64_t, std::uint64_t>;
    /// Indices of members, the lower first. They sort as the serial numbers do, but hold for one step only.
    using Meeting = std::pair<int, int>;
    using Message = void (Script::*)(Collider&);

    void FindPairs(int fewLayer, LayerMask partners);
    static bool Meet(const Member& a, const Member& b);
    void SendMessages();
    void SendExit(Pair pair) const;
    static void Send(const Member& a, const Member& b, Message message);
    const Member* Find(std::uint64_t serial) const;

    std::vector<Member> members;
    /// Indices of members.
    std::array<std::vector<int>, LayerMask::layerCount> layers;
    BroadPhase grid;
    std::vector<Meeting> meetings;
    std::vector<Pair> pairs;
    std::vector<Pair> previousPairs;
};

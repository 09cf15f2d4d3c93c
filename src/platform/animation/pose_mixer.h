#pragma once

#include <deque>

#include "platform/animation/animated_value.h"
#include "platform/animation/animation_clip.h"
#include "platform/core/time.h"
#include "platform/scene/object_memory.h"

/// Blends clips and writes the result to one object and those below it. A clip's tracks are looked up when it is first
/// used. A number that no clip in the blend drives is left alone.
class PoseMixer {
public:
    explicit PoseMixer(Transform& root) : root(root) {}

    // Each frame's walk over the players reads every mixer, so they lie together with their parts.
    static void* operator new(std::size_t size) { return ObjectMemory::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { ObjectMemory::Free(block, size); }

    /// Only the ratio of the weights counts.
    void Add(const Shared<AnimationClip>& clip, float time, float weight);
    /// Writes what has been added. That can run game code, which may use the mixer again.
    void Apply();
    /// Asks the cache for what Add and Apply read first: the bindings and the first targets. It reads the mixer, so
    /// that should have been asked for some turns before. A mixer that posed nothing in the last frame, such as a
    /// gun's between its shots, most likely poses nothing in this one either, and its parts would only take room.
    [[gnu::always_inline]] void PrefetchParts() const {
        constexpr std::size_t firstTargets = 4;
        if (appliedInFrame < Time::GetFrameCount() - 1) return;
        if (!bindings.empty()) Object::PrefetchRange(bindings.data(), bindings.data() + bindings.size());
        const std::size_t count = std::min(targets.size(), firstTargets);
        for (std::size_t i = 0; i < count; ++i) Object::PrefetchRange(&targets[i], &targets[i] + 1);
    }

private:
    using Numbers = AnimatedValue::Numbers;

    struct Target {
        void Resolve();
        void Write();

        AnimatedValue value;
        std::string property;
        Numbers blend{};
        Numbers weights{};
        Numbers result{};
        /// One bit for each number of `result` that waits to be written.
        unsigned pending = 0;
        /// What was last written and how that read back. Euler angles read back differently past a quarter turn, and
        /// must not be mixed with those.
        std::optional<std::pair<Numbers, Numbers>> lastWrite;
    };

    struct Binding {
        Shared<AnimationClip> clip;
        int revision = -1;
        /// By track; null for one that leads nowhere.
        std::vector<Target*, ObjectMemory::Allocator<Target*>> targets;
    };

    const Binding& Bind(const Shared<AnimationClip>& clip);
    Target* FindTarget(const AnimationTrack& track);

    Transform& root;
    /// The frame of the last Apply, only as a hint for PrefetchParts.
    int appliedInFrame = -2;
    std::deque<Target, ObjectMemory::Allocator<Target>> targets;
    std::vector<Binding, ObjectMemory::Allocator<Binding>> bindings;
};

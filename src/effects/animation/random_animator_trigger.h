#pragma once

#include "platform/assets/asset.h"
#include "platform/scripting.h"

class Animator;

/// Fires random triggers of its object's animator, never the same one twice in a row, until it is asked to fire one
/// of another list once, after which it fires nothing more.
class RandomAnimatorTrigger : public Script {
public:
    /// A trigger for objects on one side of the screen.
    struct SideTrigger {
        enum class Side { Any = 0, Left = 1, Right = 2 };

        std::string name;
        Side side = Side::Any;

        void Describe(Schema& schema);
    };

    void Describe(Schema& schema) override;

    /// Needs at least two trigger names.
    void PlayNext();
    /// Ignored when `names` is empty.
    void PlayOnceFrom(const List<std::string>& names);
    void PlayOnce() { PlayOnceFrom(onceNames); }
    /// From the side triggers for either side and for the side of the screen that the object is on.
    void PlayOnceBySide();

protected:
    void Start() override;

private:
    Animator& GetAnimator();
    void ResetTriggers();

    List<std::string> triggerNames;
    List<SideTrigger> sideTriggers;
    List<std::string> onceNames;

    /// Every trigger name but the last fired.
    List<std::string> pool;
    std::string lastTrigger;
    Ref<Animator> animator;
    bool isRandomAllowed = true;
};

/// Trigger names that any animator can draw from.
class TriggerListAsset : public Asset {
public:
    void Describe(Schema& schema) override { schema.Field("triggerNames", triggerNames).Required(); }
    void FireRandom(Animator& animator) const;

private:
    List<std::string> triggerNames;
};

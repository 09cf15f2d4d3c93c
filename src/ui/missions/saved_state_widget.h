#pragma once

#include "platform/scripting.h"

class Material;

/// A mission: a goal that is achieved once and then stays so in the saves.
/// A kind listens from Init on unless it is achieved already, sets `achieved`, and calls Complete.
class SavedStateWidget : public Script {
public:
    /// The saved state of a goal that has been achieved and not yet revealed on the map.
    static constexpr int completedState = 2;

    static inline Event<SavedStateWidget&> OnCompleted;

    void Describe(Schema& schema) override;

    virtual void Init(const std::string& key);
    /// Saves and announces the goal, if it is achieved.
    virtual void Complete();
    void CompleteNow();
    virtual std::string GetLabel() const;

    /// Achieved, in this run or an earlier one.
    bool GetFlag() const { return achieved; }
    /// Completed since Init.
    bool IsDone() const { return done; }
    void SetDone(bool value) { done = value; }

    /// The goal's icon in mission rows and medals.
    Shared<Material> doneMaterial;
    Shared<Material> notDoneMaterial;

protected:
    std::string labelKey;
    std::string stateKey;
    bool achieved = false;
    bool done = false;
};

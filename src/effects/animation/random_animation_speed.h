#pragma once

#include "platform/scripting.h"

/// The speed range of one clip of a RandomAnimationSpeed.
struct RandomSpeedEntry {
    void Describe(Schema& schema);

    std::string clipName;
    float minSpeed = 1;
    float maxSpeed = 1;
};

/// Gives clips of the Animation beside it a random speed once, so that copies of one object do not move in step.
class RandomAnimationSpeed : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void Start() override;

private:
    List<RandomSpeedEntry> entries;
};

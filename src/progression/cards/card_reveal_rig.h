#pragma once

#include "platform/scripting.h"

class Camera;

/// On a prefab that presents a won card or item: the camera that shows it, and the part that flies in front of it.
class CardRevealRig : public Script {
public:
    void Describe(Schema& schema) override;

    Ref<Camera> camera;
    Ref<Transform> model;
};

#pragma once

#include "foundation/singleton_behaviour.h"

class Camera;

/// Owns the orthographic camera of the menus and the HUD.
class MenuCamera : public SingletonBehaviour<MenuCamera> {
public:
    void Describe(Schema& schema) override;

    bool HasCamera() const { return static_cast<bool>(camera); }

    Ref<Camera> camera;
};

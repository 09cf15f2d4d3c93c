#pragma once

#include "foundation/singleton_behaviour.h"

class Camera;

/// Owns the orthographic camera of the menus and the HUD.
class MenuCamera : public SingletonBehaviour<MenuCamera> {
public:
    static constexpr int executionOrder = -100;

    static void ApplyCurrent() { GetInstance().Apply(); }
    /// The keyword is ShaderNames::ambientOverrideKeyword.
    static void EnableGlobalKeyword();
    static void DisableGlobalKeyword();

    void Describe(Schema& schema) override;

    /// Sets the camera's size for the shape of the screen.
    void Apply();
    void Reapply() { Apply(); }
    bool HasCamera() const { return static_cast<bool>(camera); }
    void SetLinkedObjectActive(bool active);

    Ref<Camera> camera;
    /// Half the height of the view.
    float baseOrthographicSize = 3.17f;

protected:
    void Awake() override;
    void Update() override;

private:
    /// The view grows beyond its base size where a narrow screen would show less than this.
    float minimumWidth = 0;
    /// What a level hides during its intro and outro.
    Ref<GameObject> linkedObject;
    float appliedAspect = 0;
};

/*
 * Fits the orthographic size of the menu camera to the shape of the screen. Awake applies it once
 * and subscribes to orientation changes, while Update compares the current aspect with the last
 * one applied. The static methods let other code reapply the size or switch a global shader
 * keyword.
 */
#include "ui/menu_camera.h"

#include "foundation/application_manager.h"
#include "foundation/game_state.h"
#include "foundation/names.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/shader.h"

VELTRANE_COMPONENT(MenuCamera);

namespace {

float GetHeightOverWidth() { return static_cast<float>(Screen::GetHeight()) / static_cast<float>(Screen::GetWidth()); }

}  // namespace

void MenuCamera::Describe(Schema& schema) {
    schema.Field("camera", camera).Required();
    schema.Field("baseOrthographicSize", baseOrthographicSize);
    schema.Field("minimumWidth", minimumWidth);
    schema.Field("linkedObject", linkedObject);
}

void MenuCamera::Awake() {
    SingletonBehaviour::Awake();
    // An instance that is not the registered one must not subscribe.
    if (!IsRegistered() || !HasCamera()) return;
    ApplicationManager::OnOrientationChanged.Add(this, &MenuCamera::Reapply);
    Apply();
}

void MenuCamera::Update() {
    // A window can change its shape without turning.
    if (HasCamera() && GetHeightOverWidth() != appliedAspect) Apply();
}

void MenuCamera::Apply() {
    appliedAspect = GetHeightOverWidth();
    const float size = GameState::IsAltLayout() ? baseOrthographicSize * appliedAspect : baseOrthographicSize;
    // The size is half the view's height, so half the minimum width times height over width is the
    // least that shows that width. A minimum of 4 on a screen twice as high as wide needs a size
    // of 4.
    camera->orthographicSize = std::max(size, minimumWidth / 2 * appliedAspect);
}

void MenuCamera::SetLinkedObjectActive(bool active) {
    if (linkedObject) linkedObject->SetActive(active);
}

void MenuCamera::EnableGlobalKeyword() { Shader::EnableKeyword(ShaderNames::ambientOverrideKeyword); }

void MenuCamera::DisableGlobalKeyword() { Shader::DisableKeyword(ShaderNames::ambientOverrideKeyword); }

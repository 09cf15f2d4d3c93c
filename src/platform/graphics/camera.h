#pragma once

#include "platform/graphics/render_texture.h"
#include "platform/scene/component.h"
#include "platform/scene/layer_mask.h"

enum class CameraClearFlags { SolidColor = 2, Depth = 3, Nothing = 4 };
/// How the distance of blended things is measured: to the camera's position, or along its view. Default follows the
/// lens.
enum class TransparencySortMode { Default, Perspective, Orthographic };

/// Looks along its object's +z, ignoring its scale. Screen points are pixels from the bottom left and viewport points
/// run from 0 to 1; the z of both is the distance in front of the camera.
class Camera : public Component {
public:
    /// The first enabled camera with the tag "MainCamera".
    static Ref<Camera> GetMain();
    /// The enabled cameras of active objects, in drawing order.
    static List<Ref<Camera>> GetAllCameras();
    /// The camera that is being drawn, for the rendering messages. The back end sets it.
    static Ref<Camera> GetCurrent();
    static void SetCurrent(Ref<Camera> camera);

    void Describe(Schema& schema) override;

    /// Draws now, even when disabled.
    void Render();

    /// The part of the target texture, or of the screen, that the camera draws to.
    Rect GetPixelRect() const;
    int GetPixelWidth() const { return Mathf::RoundToInt(GetPixelRect().width); }
    int GetPixelHeight() const { return Mathf::RoundToInt(GetPixelRect().height); }
    /// Width over height. It follows the pixel rectangle until it is set.
    float GetAspect() const;
    void SetAspect(float value) { aspect = value; }
    void ResetAspect() { aspect.reset(); }

    Matrix4x4 GetProjectionMatrix() const;
    void SetProjectionMatrix(const Matrix4x4& matrix) { customProjection = matrix; }
    void ResetProjectionMatrix() { customProjection.reset(); }
    /// View space looks along -z, so this matrix mirrors.
    Matrix4x4 GetWorldToCameraMatrix() const;
    void SetWorldToCameraMatrix(const Matrix4x4& matrix) { customView = matrix; }
    void ResetWorldToCameraMatrix() { customView.reset(); }
    Matrix4x4 GetWorldToClipMatrix() const { return GetProjectionMatrix() * GetWorldToCameraMatrix(); }

    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ScreenToViewportPoint(Vector3 point) const;
    Vector3 ViewportToScreenPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const { return ViewportToScreenPoint(WorldToViewportPoint(point)); }
    Vector3 ScreenToWorldPoint(Vector3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 point) const;
    Ray ScreenPointToRay(Vector3 point) const { return ScreenPointToRay(point.XY()); }

    bool orthographic = false;
    /// Half the height of the view, in world units.
    float orthographicSize = 5;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    /// A camera with a higher depth draws later.
    float depth = 0;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor = Color::black;
    LayerMask cullingMask = LayerMask::All();
    /// As fractions of the target.
    Rect rect{0, 0, 1, 1};
    /// Null is the screen.
    Shared<RenderTexture> targetTexture;
    TransparencySortMode transparencySortMode = TransparencySortMode::Default;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<float> aspect;
    std::optional<Matrix4x4> customProjection;
    std::optional<Matrix4x4> customView;
};

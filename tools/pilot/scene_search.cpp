/*
 * Finds objects and components by the paths that a script writes, and works out where a touch has
 * to land to hit an object. AimAt goes from the object to its collider, on to the camera that
 * shows it, and back along a ray from the screen, which reveals whatever lies in front; then it
 * asks the control and the screen whether they take touches yet. An object that cannot be hit is
 * answered with a reason in words, while a malformed member path throws.
 */
#include "pilot/scene_search.h"

#include "foundation/input_layer.h"
#include "pilot/journey.h"
#include "platform/graphics/camera.h"
#include "platform/physics/physics.h"
#include "platform/scene/world.h"
#include "ui/controls/touch_control_base.h"
#include "ui/screen_base.h"
#include "ui/screen_manager.h"

namespace {

bool Matches(const GameObject& object, const std::string& path) {
    // The name alone is tried first, which spares building the path of an object that cannot fit.
    // The added slashes make whole names match: "Screen/Resume" does not fit "PauseScreen/Resume",
    // and a root object still fits its own name.
    return path.ends_with(object.GetName()) && ("/" + object.GetPath()).ends_with("/" + path);
}

/// The topmost first.
List<Ref<Camera>> GetScreenCameras() {
    List<Ref<Camera>> cameras = Camera::GetAllCameras();
    // A camera that draws into a texture puts nothing on the screen itself, so no touch can be
    // aimed through it.
    cameras.RemoveIf([](const Ref<Camera>& camera) { return camera->targetTexture != nullptr; });
    std::ranges::reverse(cameras);
    return cameras;
}

Ref<Camera> FindCameraThatSees(Vector3 point, int layer) {
    for (const Ref<Camera>& camera : GetScreenCameras()) {
        const Vector3 seen = camera->WorldToViewportPoint(point);
        // In the viewport, x and y run from 0 to 1 across the picture, and z is the distance from
        // the camera, bounded by its clip planes.
        const bool isInView = seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1 &&
                              seen.z >= camera->nearClipPlane && seen.z <= camera->farClipPlane;
        if (isInView && camera->cullingMask.Contains(layer)) return camera;
    }
    return nullptr;
}

/// What the cameras down to `lowest` show first at a point of the screen.
Ref<Collider> FindTopCollider(Vector2 point, const Ref<Camera>& lowest) {
    for (const Ref<Camera>& camera : GetScreenCameras()) {
        // The mask keeps the ray to the layers this camera draws, so an object it does not show
        // cannot count as covering.
        const auto hit = Physics::Raycast(camera->ScreenPointToRay(point), camera->farClipPlane, camera->cullingMask);
        if (hit && camera->GetPixelRect().Contains(point)) return hit->collider;
        // Checked after this camera's own ray: cameras further down are drawn beneath and cannot
        // cover the target.
        if (camera == lowest) break;
    }
    return nullptr;
}

}  // namespace

List<Ref<GameObject>> FindObjects(const std::string& path) {
    List<Ref<GameObject>> found;
    for (GameObject* root : World::GetRoots()) {
        root->Visit(Search::IncludeInactive, [&](GameObject& object) {
            if (Matches(object, path)) found.push_back(object);
        });
    }
    return found;
}

MemberPath::MemberPath(const std::string& text) {
    // "PauseScreen/Resume:Fader.speed" splits at the last colon, then at the first dot after it,
    // so the object's path may itself contain dots and colons.
    const std::size_t colon = text.rfind(':');
    const std::size_t classStart = colon == std::string::npos ? 0 : colon + 1;
    const std::size_t dot = text.find('.', classStart);
    if (dot == std::string::npos) throw StepError("expected Class.member, not '" + text + "'");
    if (classStart > 0) object = text.substr(0, colon);
    const std::string className = text.substr(classStart, dot - classStart);
    type = ComponentType::Find(className);
    if (!type) throw StepError("there is no component class '" + className + "'");
    member = text.substr(dot + 1);
}

Ref<Component> MemberPath::FindComponent() const {
    // Inactive objects get their turn only when no active one has matched.
    for (const Search search : {Search::ActiveOnly, Search::IncludeInactive}) {
        for (const Ref<Component>& component : FindObjectsOfType<Component>(search)) {
            // The class must be exactly this one; a class derived from it does not match.
            if (&component->GetType() != type) continue;
            if (object.empty() || Matches(component->GetGameObject(), object)) return component;
        }
    }
    return nullptr;
}

std::string FindObstacle(const ScreenBase& screen) {
    if (!screen.IsShown()) return screen.GetName() + " is not fully shown";
    if (!InputLayer::IsTouchEnabled()) return "touch input is off";
    // A modal screen blocks the others but not its own controls, hence the comparison with the
    // screen asked about.
    const Ref<ScreenBase> current = ScreenManager::Exists() ? ScreenManager::GetInstance().GetCurrentScreen() : nullptr;
    if (current && current->IsModal() && current.Get() != &screen) return "it is covered by " + current->GetPath();
    return {};
}

Aim AimAt(GameObject& object) {
    if (!object.IsActiveInHierarchy()) return {.obstacle = "it is inactive"};
    const List<Ref<Collider>> colliders = object.GetComponentsInChildren<Collider>();
    const auto collider = std::ranges::find_if(colliders, [](const auto& each) { return each->IsEnabled(); });
    if (collider == colliders.end()) return {.obstacle = "it has no enabled collider"};

    // The centre is given in the collider's own space, so it goes through that collider's
    // transform, which may belong to a child.
    const Vector3 middle = (*collider)->GetTransform().TransformPoint((*collider)->center);
    const Ref<Camera> camera = FindCameraThatSees(middle, (*collider)->GetGameObject().GetLayer());
    if (!camera) return {.obstacle = "it is off screen"};
    const Vector2 point = camera->WorldToScreenPoint(middle).XY();
    const Ref<Collider> top = FindTopCollider(point, camera);
    if (!top) return {.obstacle = "a ray through its middle misses it"};
    // Hitting another collider of the same object or its children is as good as hitting the one
    // aimed at.
    if (!colliders.Contains(top)) return {.obstacle = "it is covered by " + top->GetPath()};
    // A control takes no touch until its own fade has shown it.
    if (const Ref<TouchControlBase> control = object.GetComponent<TouchControlBase>(); control && !control->IsShown())
        return {.obstacle = "it is not fully shown"};
    const Ref<ScreenBase> screen = object.GetComponentInParent<ScreenBase>();
    return {point, screen ? FindObstacle(*screen) : ""};
}

Aim AimAt(const std::string& path) {
    Aim aim{.obstacle = "there is no such object"};
    bool isAnyActive = false;
    for (const Ref<GameObject>& object : FindObjects(path)) {
        // What stands in the way of an active object says more than that its namesake is inactive.
        if (isAnyActive && !object->IsActiveInHierarchy()) continue;
        // Once true it stays true, because inactive objects are skipped from then on. If none can
        // be hit, the reason given is that of the last object tried.
        isAnyActive = object->IsActiveInHierarchy();
        aim = AimAt(*object);
        if (aim.obstacle.empty()) break;
    }
    return aim;
}

bool IsOnScreen(Vector3 point, int layer) { return FindCameraThatSees(point, layer) != nullptr; }

/*
 * Keeps an object's pose and its place in the hierarchy. Setters turn world values into local ones
 * and mark the pose stale; the world matrix is made again when it is next read, after the
 * parent's. A child that leaves its parent leaves a null in the parent's list, and
 * parentsWithGaps, shared by all transforms, tells which lists may hold such gaps until GetChild
 * or TidyChildGaps closes them.
 */
#include "platform/scene/transform.h"

#include "platform/assets/schema.h"
#include "platform/scene/world.h"

namespace {

// Divides axis by axis, where a divisor of 0 gives 0 instead of infinity or NaN: (6, 4, 2) by (2,
// 0, 1) is (3, 0, 2).
Vector3 DivideOrZero(Vector3 value, Vector3 divisor) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
    return value;
}

}  // namespace

void Transform::Describe(Schema& schema) {
    schema.Property("position", this, &Transform::GetPosition, &Transform::SetPosition);
    schema.Property("localPosition", this, &Transform::GetLocalPosition, &Transform::SetLocalPosition);
    schema.Property("eulerAngles", this, &Transform::GetEulerAngles, &Transform::SetEulerAngles);
    schema.Property("localEulerAngles", this, &Transform::GetLocalEulerAngles, &Transform::SetLocalEulerAngles);
    schema.Property("localRotation", this, &Transform::GetLocalRotation, &Transform::SetLocalRotation);
    schema.Property("localScale", this, &Transform::GetLocalScale, &Transform::SetLocalScale);
}

void Transform::SetLocalPosition(Vector3 position) {
    localPosition = position;
    MarkStale();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    // Turns are multiplied onto this rotation again and again; normalizing keeps rounding errors
    // from building up in its length.
    localRotation = rotation.Normalized();
    MarkStale();
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale = scale;
    MarkStale();
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(parent ? Quaternion::Inverse(parent->GetRotation()) * rotation : rotation);
}

void Transform::Translate(Vector3 offset, Space space) {
    SetPosition(GetPosition() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vector3 eulerAngles, Space space) {
    const Quaternion turn = Quaternion::Euler(eulerAngles);
    // A turn multiplied on the right is about the object's own axes, one on the left about the
    // world's.
    space == Space::Self ? SetLocalRotation(localRotation * turn) : SetRotation(turn * GetRotation());
}

void Transform::Rotate(Vector3 axis, float angle, Space space) {
    const Quaternion turn = Quaternion::AngleAxis(angle, axis);
    space == Space::Self ? SetLocalRotation(localRotation * turn) : SetRotation(turn * GetRotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
    // Around the point (1, 0, 0), an object at (3, 0, 0) that turns 180 degrees about y lands at
    // (-1, 0, 0), since its offset of 2 becomes -2.
    SetPosition(point + Quaternion::AngleAxis(angle, axis) * (GetPosition() - point));
    Rotate(axis, angle, Space::World);
}

void Transform::LookAt(Vector3 point, Vector3 up) {
    const Vector3 direction = point - GetPosition();
    if (direction != Vector3::zero) SetRotation(Quaternion::LookRotation(direction, up));
}

// Undoes the poses from the root down, and in each one the position, then the rotation, then the
// scale, the reverse of how TRS applies them.
Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    if (parent) point = parent->InverseTransformPoint(point);
    return DivideOrZero(Quaternion::Inverse(localRotation) * (point - localPosition), localScale);
}

void Transform::SetParent(Ref<Transform> newParent, Keep keep) {
    if (newParent.Get() == parent || !IsAlive()) return;
    // IsChildOf is true for the transform itself, so this refuses that too. The checks come before
    // the first change, so a throw leaves the hierarchy as it was.
    if (newParent && newParent->IsChildOf(*this)) throw std::logic_error(GetName() + " cannot be its own ancestor");
    // No parent counts as not a prefab, so a prefab's child cannot be moved to the top level
    // either.
    if (GetGameObject().IsPrefab() != (newParent && newParent->GetGameObject().IsPrefab())) {
        throw std::logic_error("cannot move " + GetName() + " into or out of a prefab");
    }

    // Read before Link, since these getters go through the parent.
    const Vector3 position = GetPosition();
    const Quaternion rotation = GetRotation();
    const Vector3 scale = GetLossyScale();
    Link(newParent.Get());
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 2 under a parent of scale 4 becomes 0.5.
        SetLocalScale(parent ? DivideOrZero(scale, parent->GetLossyScale()) : scale);
    }
    GetGameObject().UpdateActivity();
}

void Transform::Link(Transform* newParent) {
    GameObject& object = GetGameObject();
    // Taken from the root while the old parent is still linked. An object that becomes a root
    // needs it, since GetScene goes by the root's.
    object.scene = World::GetScene(object);
    if (parent) {
        parent->children[childIndex] = nullptr;
        // Shots and coins leave one parent in runs.
        if (parentsWithGaps.empty() || parentsWithGaps.back() != parent) parentsWithGaps.push_back(parent);
    }
    World::RemoveRoot(object);
    parent = newParent;
    if (parent) {
        childIndex = parent->children.Count();
        parent->children.push_back(this);
    } else {
        World::AddRoot(object);
    }
    // Comparing versions would not be enough here: a new parent's count may happen to equal the
    // one remembered from the old parent.
    MarkStale();
}

// Only a parent that lost a child since the end of the last frame can have gaps, and few do, so a loop over the
// children by their places stays linear for the thousands under one parent.
bool Transform::MayHaveGaps() const { return std::ranges::find(parentsWithGaps, this) != parentsWithGaps.end(); }

int Transform::GetChildCount() const {
    if (!MayHaveGaps()) return children.Count();
    return static_cast<int>(std::ranges::count_if(children, [](const Transform* child) { return child; }));
}

Transform& Transform::GetChild(int index) const {
    if (MayHaveGaps()) {
        CloseGaps();
        std::erase(parentsWithGaps, this);
    }
    return *children[index];
}

// Moves the children together in order and renumbers them from the first gap on: in A, null, B, C,
// B gets place 1 and C place 2. Taking the parent off parentsWithGaps is left to the callers.
void Transform::CloseGaps() const {
    const auto firstGap = static_cast<int>(std::ranges::find(children, nullptr) - children.begin());
    children.RemoveIf([](const Transform* child) { return !child; });
    for (int i = firstGap; i < children.Count(); ++i) children[i]->childIndex = i;
}

void Transform::TidyChildGaps() {
    // A parent is listed once for each run of children that left it.
    std::ranges::sort(parentsWithGaps);
    const auto [last, end] = std::ranges::unique(parentsWithGaps);
    parentsWithGaps.erase(last, end);
    std::erase_if(parentsWithGaps, [](const Transform* parent) {
        if (!parent->IsAlive()) return true;
        const auto gaps = std::ranges::count(parent->children, nullptr);
        // Of 10 places, 4 gaps leave the list as it is and the parent listed, while 5 gaps close
        // it.
        if (gaps > 0 && 2 * gaps < parent->children.Count()) return false;
        parent->CloseGaps();
        return true;
    });
}

List<Ref<Transform>> Transform::GetChildren() const {
    List<Ref<Transform>> found;
    for (Transform* child : children) {
        if (child) found.push_back(child);
    }
    return found;
}

Transform& Transform::GetRoot() { return parent ? parent->GetRoot() : *this; }

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (parent && parent->IsChildOf(ancestor));
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const auto descend = [&](Transform* next) -> Ref<Transform> {
        return next && slash != path.npos ? next->Find(path.substr(slash + 1)) : next;
    };

    // An empty step stays here, so "Arm/" finds the same as "Arm".
    if (name.empty() || name == ".") return descend(&GetTransform());
    if (name == "..") return descend(parent);
    for (Transform* child : children) {
        if (!child || child->GetName() != name) continue;
        // When several children share the name, the first one under which the rest of the path is
        // found wins.
        if (const Ref<Transform> found = descend(child)) return found;
    }
    return {};
}

void Transform::Refresh() const {
    if (parent) {
        parent->GetWorld();
        // The bit is set directly, since MarkStale would also count a change and have the other
        // poses checked again.
        if (parent->worldVersion != parentVersion) worldVersion |= staleBit;
    }
    if (IsWorldStale()) UpdateWorld();
    checkedAt = poseChanges;
}

// A version of 4 that went stale is 5 and becomes 6 here, so children that remember 4 see the
// difference.
void Transform::UpdateWorld() const {
    // The matrix is written once: thousands change every frame. The parent's is up to date here, since it is made on
    // the way down from the root.
    const Matrix4x4 local = Matrix4x4::TRS(localPosition, localRotation, localScale);
    if (parent) {
        worldMatrix = parent->worldMatrix * local;
        parentVersion = parent->worldVersion;
    } else {
        worldMatrix = local;
    }
    // Clearing the stale bit and counting one more make the next even number.
    worldVersion = (worldVersion | staleBit) + 1;
}

#pragma once

#include <cstdint>

#include "platform/math/matrix4x4.h"
#include "platform/scene/component.h"

enum class Space { World, Self };

/// Which pose an object keeps when it gets another parent.
enum class Keep { WorldPose, LocalPose };

/// An object's pose and its place in the hierarchy. Angles are in degrees.
class Transform : public Component {
public:
    void Describe(Schema& schema) override;

    Vector3 GetLocalPosition() const { return localPosition; }
    Quaternion GetLocalRotation() const { return localRotation; }
    Vector3 GetLocalEulerAngles() const { return localRotation.GetEulerAngles(); }
    Vector3 GetLocalScale() const { return localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Quaternion::Euler(angles)); }
    void SetLocalScale(Vector3 scale);

    Vector3 GetPosition() const { return parent ? parent->TransformPoint(localPosition) : localPosition; }
    /// Worked out up the hierarchy at each call: kept beside the matrix, it would take every pose a third cache line.
    Quaternion GetRotation() const { return parent ? parent->GetRotation() * localRotation : localRotation; }
    Vector3 GetEulerAngles() const { return GetRotation().GetEulerAngles(); }
    /// The product of the scales up the hierarchy; exact unless a rotated child sits under an uneven scale.
    Vector3 GetLossyScale() const { return parent ? Vector3::Scale(parent->GetLossyScale(), localScale) : localScale; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 angles) { SetRotation(Quaternion::Euler(angles)); }

    Vector3 GetForward() const { return GetRotation() * Vector3::forward; }
    Vector3 GetRight() const { return GetRotation() * Vector3::right; }
    Vector3 GetUp() const { return GetRotation() * Vector3::up; }
    void SetForward(Vector3 direction) { LookAt(GetPosition() + direction); }

    void Translate(Vector3 offset, Space space = Space::Self);
    void Rotate(Vector3 eulerAngles, Space space = Space::Self);
    void Rotate(Vector3 axis, float angle, Space space = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float angle);
    /// Changes nothing when the point is the object's own position.
    void LookAt(Vector3 point, Vector3 up = Vector3::up);

    const Matrix4x4& GetLocalToWorldMatrix() const { return GetWorld(); }
    Matrix4x4 GetWorldToLocalMatrix() const { return GetLocalToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 point) const { return GetWorld().MultiplyPoint3x4(point); }
    /// An axis that is scaled to 0 gives 0.
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 TransformDirection(Vector3 direction) const { return GetRotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const {
        return Quaternion::Inverse(GetRotation()) * direction;
    }

    Ref<Transform> GetParent() const { return parent; }
    /// The object becomes the last child, and is switched on or off with its new parent at once.
    void SetParent(Ref<Transform> newParent, Keep keep = Keep::WorldPose);
    Transform& GetRoot();
    /// Also true for the transform itself.
    bool IsChildOf(const Transform& ancestor) const;
    int GetChildCount() const;
    Transform& GetChild(int index) const;
    /// A copy, so the hierarchy may change while it is walked.
    List<Ref<Transform>> GetChildren() const;
    /// A child by name, or a descendant by a path such as "Arm/Hand", where ".." steps up. Finds inactive ones too.
    Ref<Transform> Find(std::string_view path) const;

    /// Asks the cache for what reading the world pose touches, some turns ahead of a walk's visit.
    [[gnu::always_inline]] void PrefetchPose() const { Object::PrefetchRange(&parent, &worldMatrix + 1); }
    /// The same for the parent, whose pose reading this one's checks first. It reads this transform's first line,
    /// which should have been asked for some turns earlier.
    [[gnu::always_inline]] void PrefetchParentPose() const {
        if (parent) parent->PrefetchPose();
    }

private:
    friend class GameObject;
    friend class Physics;
    friend class World;

    const Matrix4x4& GetWorld() const {
        if (checkedAt != poseChanges) Refresh();
        return worldMatrix;
    }
    /// Brings the poses up to date from the root down to this one.
    void Refresh() const;
    void UpdateWorld() const;
    bool IsWorldStale() const { return (worldVersion & staleBit) != 0; }
    void MarkStale() {
        worldVersion |= staleBit;
        ++poseChanges;
    }

    /// Counts the changes of any local pose or parent. While it stays the same, a pose that was found up to date
    /// still is, so that a pass that reads many poses and changes none walks up to the root only once per branch.
    static inline std::uint64_t poseChanges = 0;
    /// Changes the hierarchy and nothing else.
    void Link(Transform* newParent);

    /// A child that leaves its parent leaves a null in the parent's list, so that one of thousands under a single
    /// parent, such as a shot, goes in constant time and the others keep their order. Walks over the children skip
    /// the nulls; reading a child by its place closes that list's gaps first.
    ///
    /// For the end of the frame, before the dead are freed: forgets the parents that died or have no gaps left, and
    /// closes the lists that are at least half gaps. Closing renumbers the children after the first gap, each on a
    /// line of its own, so a list that loses a few of its thousands of children in every frame is closed only once in
    /// many frames.
    static void TidyChildGaps();
    bool MayHaveGaps() const;
    void CloseGaps() const;
    static inline std::vector<Transform*> parentsWithGaps;

    /// This one's place in its parent's list of children. Fills the tail of the component's fields, before the list.
    int childIndex = -1;
    /// Read only when the hierarchy changes, and kept before the pose so that the pose starts on a cache line's edge
    /// in its object (see GameObject).
    mutable List<Transform*> children;

    // What the frame's passes read of a transform comes together, on two cache lines: the checks and the local pose on
    // the first, the world matrix on the second. The world rotation and scale are worked out from the local ones when
    // asked for, which is far less often than the matrix is read.
    //
    // A change of pose marks only the transform itself. Its children learn of it when they are read: each counts the
    // times its world pose was made, and each remembers the count of its parent's that it was last made from. So
    // moving a shot does not touch its sprite, which is read later anyway, when it is drawn or tested for view.

    /// Set in `worldVersion` when the local pose or the parent changed since the world matrix was made.
    static constexpr std::uint32_t staleBit = 1;

    Transform* parent = nullptr;
    /// `poseChanges` when the world matrix was last found up to date.
    mutable std::uint64_t checkedAt = ~std::uint64_t{0};
    /// Twice the times the world matrix was made, with `staleBit`; only compared for equality, so that it may wrap.
    mutable std::uint32_t worldVersion = staleBit;
    /// The parent's `worldVersion` that the world matrix was made from.
    mutable std::uint32_t parentVersion = 0;
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::one;
    mutable Matrix4x4 worldMatrix;
};

/*
 * Switches on the listed children one by one; a missing name throws and leaves the earlier ones
 * on.
 */
#include "effects/actions/child_activation_action.h"

void ChildActivationAction::Apply(const Transform& root) const {
    for (const std::string& name : childNames) {
        const Ref<Transform> child = root.Find(name);
        if (!child) throw ContentError(Text::Format("{} has no child {} to switch on", root.GetPath(), name));
        child->GetGameObject().SetActive(true);
    }
}

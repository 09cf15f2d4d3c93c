#pragma once

#include "platform/assets/asset.h"
#include "platform/scripting.h"

/// Names children to switch on together, as a file in assets/data/child_activations/ or in place.
class ChildActivationAction : public Asset {
public:
    static constexpr const char* folder = "data/child_activations";

    void Describe(Schema& schema) override { schema.Field("childNames", childNames); }

    /// Activates each named child of the root, in order. A missing child is a fault of the content, and throws.
    void Apply(const Transform& root) const;

private:
    List<std::string> childNames;
};

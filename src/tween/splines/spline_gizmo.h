#pragma once

#include "platform/scripting.h"

/// Shows a spline among the gizmos, for laying out a path.
class SplineGizmo : public Script {
public:
    void Describe(Schema& schema) override;

protected:
    void OnDrawGizmos() override;

private:
    /// The path file that the nodes were laid out for. The game never reads it.
    std::string pathFileName;
    Color gizmoColor = Color::magenta;
    List<Vector3> nodes{Vector3::zero, Vector3::zero};
    bool hideGizmo = false;
    /// Lines for each node.
    int resolution = 50;
};

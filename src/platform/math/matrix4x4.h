#pragma once

#include "platform/math/quaternion.h"

/// Stored by columns, as the GPU takes it. The default is the identity.
struct Matrix4x4 {
    Vector4 columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    /// Projections take view space, which looks along -z, to clip space with depth in -1..1.
    static Matrix4x4 Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane);

    float& operator()(int row, int column);
    float operator()(int row, int column) const;
    Vector4 GetRow(int row) const;
    /// All zeros when there is no inverse.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transposed() const;

    constexpr Vector4 operator*(Vector4 v) const {
        return columns[0] * v.x + columns[1] * v.y + columns[2] * v.z + columns[3] * v.w;
    }
    constexpr Matrix4x4 operator*(const Matrix4x4& other) const {
        const auto& c = other.columns;
        return {{*this * c[0], *this * c[1], *this * c[2], *this * c[3]}};
    }
    /// With the perspective division.
    Vector3 MultiplyPoint(Vector3 point) const;
    /// For matrices without a projection.
    constexpr Vector3 MultiplyPoint3x4(Vector3 point) const { return MultiplyVector(point) + columns[3].XYZ(); }
    constexpr Vector3 MultiplyVector(Vector3 v) const {
        return columns[0].XYZ() * v.x + columns[1].XYZ() * v.y + columns[2].XYZ() * v.z;
    }
};

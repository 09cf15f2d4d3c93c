/*
 * Builds, inverts and applies matrices that are stored as four columns. GLM does the projections
 * and the inverse, and the two converters copy column by column because it has the same layout.
 * Reading a row goes through the checked element access.
 */
#include "platform/math/matrix4x4.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "platform/core/list.h"

namespace {

constexpr int size = 4;

int Checked(int index) {
    if (index < 0 || index >= size) ThrowIndexOutOfRange(index, size);
    return index;
}

// Lets a row number pick a member of a column.
constexpr float Vector4::*rows[size] = {&Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w};

glm::mat4 ToGlm(const Matrix4x4& matrix) {
    glm::mat4 converted;
    for (int i = 0; i < size; ++i) {
        const Vector4 column = matrix.columns[i];
        converted[i] = {column.x, column.y, column.z, column.w};
    }
    return converted;
}

Matrix4x4 FromGlm(const glm::mat4& matrix) {
    Matrix4x4 converted;
    for (int i = 0; i < size; ++i) converted.columns[i] = {matrix[i].x, matrix[i].y, matrix[i].z, matrix[i].w};
    return converted;
}

}  // namespace

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // The first three columns are the scaled and rotated axes, and the last is the position.
    // Points are thus scaled first, then rotated, then moved.
    return {{{rotation * Vector3::right * scale.x, 0},
             {rotation * Vector3::up * scale.y, 0},
             {rotation * Vector3::forward * scale.z, 0},
             {position, 1}}};
}

Matrix4x4 Matrix4x4::Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane) {
    // Right-handed, with depth from -w to w in clip space, which CalculateFrustumPlanes relies on
    // for its near and far planes.
    return FromGlm(glm::perspectiveRH_NO(verticalDegrees * Mathf::Deg2Rad, aspect, nearPlane, farPlane));
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    return FromGlm(glm::orthoRH_NO(left, right, bottom, top, nearPlane, farPlane));
}

// The row comes first although columns are stored: (0, 3) is the x of the position.
float& Matrix4x4::operator()(int row, int column) { return columns[Checked(column)].*rows[Checked(row)]; }
float Matrix4x4::operator()(int row, int column) const { return columns[Checked(column)].*rows[Checked(row)]; }

Vector4 Matrix4x4::GetRow(int row) const {
    return {(*this)(row, 0), (*this)(row, 1), (*this)(row, 2), (*this)(row, 3)};
}

Matrix4x4 Matrix4x4::Inverse() const {
    const glm::mat4 matrix = ToGlm(*this);
    // A determinant that is 0, subnormal, infinite or NaN gives the zero matrix.
    return FromGlm(std::isnormal(glm::determinant(matrix)) ? glm::inverse(matrix) : glm::mat4(0));
}

Matrix4x4 Matrix4x4::Transposed() const { return {{GetRow(0), GetRow(1), GetRow(2), GetRow(3)}}; }

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    const Vector4 projected = *this * Vector4(point, 1);
    // Under a perspective matrix, w is 0 for points level with the camera, which have no
    // projection.
    return projected.w == 0 ? Vector3::zero : projected.XYZ() / projected.w;
}

/*
 * Loads a binary glTF file and merges one scene of it into a single mesh in left-handed space.
 * LoadFile parses the file, and SceneMerger walks the nodes, adding each primitive's vertices to
 * common lists and its triangles to the list of its material. Elements reads the numbers out of
 * the raw buffers and checks them. Problems are thrown as standard exceptions, which LoadFile
 * turns into a ContentError that names the file.
 */
#include <cstring>

#include <tiny_gltf.h>

#include "platform/graphics/mesh.h"

namespace {

void Require(bool condition, const char* problem) {
    if (!condition) throw std::runtime_error(problem);
}

template <class T>
const T& ItemAt(const std::vector<T>& items, int index) {
    // An index of -1, with which the loader marks an absent reference, fails here too, so callers
    // that allow absence must test for it first.
    Require(index >= 0 && index < std::ssize(items), "refers to something that is not in the file");
    return items[index];
}

/// The elements of an accessor, checked to lie inside their buffer.
class Elements {
public:
    // Keeps a reference to the accessor and a pointer into its buffer, so the model must outlive
    // this object.
    Elements(const tinygltf::Model& model, int index) : accessor(ItemAt(model.accessors, index)) {
        Require(!accessor.sparse.isSparse, "sparse accessors are not supported");
        const tinygltf::BufferView& view = ItemAt(model.bufferViews, accessor.bufferView);
        const std::vector<unsigned char>& buffer = ItemAt(model.buffers, view.buffer).data;
        componentCount = tinygltf::GetNumComponentsInType(accessor.type);
        componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        stride = accessor.ByteStride(view);
        Require(stride > 0 && componentCount > 0 && componentSize > 0, "an accessor has no valid type");

        const std::size_t size = buffer.size();
        // Bounds each number by itself before they are combined, so that a huge offset or count
        // cannot make the sums below wrap round to something that seems to fit.
        Require(std::max({view.byteOffset, accessor.byteOffset, accessor.count}) <= size, "an accessor is too large");
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // The last element needs its own bytes but not a full stride: three elements of 12 bytes
        // at a stride of 16 take 2 * 16 + 12 = 44. A count of 0 is refused first, since count - 1
        // would wrap.
        Require(accessor.count > 0 && start + (accessor.count - 1) * stride + componentCount * componentSize <= size,
                "an accessor does not fit its buffer");
        data = buffer.data() + start;
    }

    int Count() const { return static_cast<int>(accessor.count); }

    // Does not check its arguments: GetVector and the loop over the corners keep them in range.
    double Get(int element, int component) const {
        const unsigned char* at = data + std::ptrdiff_t{element} * stride + component * componentSize;
        switch (accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: return Decode<float>(at);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Decode<std::uint8_t>(at);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Decode<std::uint16_t>(at);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Decode<std::uint32_t>(at);
            default: throw std::runtime_error("an accessor has an unsupported component type");
        }
    }

    /// Components that the accessor lacks are 1.
    Vector4 GetVector(int element) const {
        // Vertices are counted by their positions, so a shorter list of normals, colours or
        // coordinates is caught here.
        Require(element < Count(), "an attribute has too few values");
        const auto get = [&](int component) { return component < componentCount ? Get(element, component) : 1; };
        return Vector4(get(0), get(1), get(2), get(3));
    }

private:
    template <class T>
    double Decode(const unsigned char* at) const {
        T value;
        // Copied byte by byte, since the address need not be aligned for T.
        std::memcpy(&value, at, sizeof value);
        Require(std::isfinite(value), "a number is not finite");
        // Normalized integers are scaled by their type's maximum, so a byte of 51 becomes 0.2;
        // others, such as indices, keep their value.
        return accessor.normalized && std::is_integral_v<T> ? 1.0 * value / std::numeric_limits<T>::max() : value;
    }

    const tinygltf::Accessor& accessor;
    const unsigned char* data;
    int componentCount;
    int componentSize;
    int stride;
};

Vector3 ToVector(const std::vector<double>& v, Vector3 absent) {
    return v.size() == 3 ? Vector3(v[0], v[1], v[2]) : absent;
}

Matrix4x4 GetLocalMatrix(const tinygltf::Node& node) {
    if (node.matrix.size() == 16) {
        Matrix4x4 matrix;
        // glTF stores matrices column by column: number 12 goes to row 0, column 3, the x of the
        // translation.
        for (int i = 0; i < 16; ++i) matrix(i % 4, i / 4) = static_cast<float>(node.matrix[i]);
        return matrix;
    }
    Quaternion rotation;
    if (const auto& q = node.rotation; q.size() == 4) rotation = {float(q[0]), float(q[1]), float(q[2]), float(q[3])};
    return Matrix4x4::TRS(ToVector(node.translation, Vector3::zero), rotation, ToVector(node.scale, Vector3::one));
}

// True when the determinant of the upper 3x3 part is negative, as with a scale of (-1, 1, 1),
// which gives -1. Two mirrorings cancel out.
bool Mirrors(const Matrix4x4& matrix) {
    const auto& c = matrix.columns;
    return Vector3::Dot(Vector3::Cross(c[0].XYZ(), c[1].XYZ()), c[2].XYZ()) < 0;
}

/// A material's colour is in linear light. Vertex colours are taken as display colours, which is how ours are baked.
Color ToDisplayColor(Vector4 linear) {
    // The sRGB curve, with its straight part near black: 0.5 becomes about 0.735. Alpha is not a
    // light value and passes unchanged.
    const auto encode = [](float c) { return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f; };
    return {encode(linear.x), encode(linear.y), encode(linear.z), linear.w};
}

class SceneMerger {
public:
    explicit SceneMerger(const tinygltf::Model& model) : model(model), isVisited(model.nodes.size()) {}

    Shared<Mesh> Merge() {
        const Matrix4x4 toLeftHanded = Matrix4x4::TRS(Vector3::zero, Quaternion::identity, {-1, 1, 1});
        // The flip of x stands above the root nodes, so every matrix further down already contains
        // it. A file without a default scene has -1 there and gets its first scene.
        for (const int node : ItemAt(model.scenes, std::max(model.defaultScene, 0)).nodes) AddNode(node, toLeftHanded);

        auto mesh = std::make_shared<Mesh>();
        mesh->SetVertices(vertices);
        mesh->SetColors(colors);
        mesh->SetUv(uv);
        int subMesh = 0;
        // The map is sorted, so sub-meshes follow the material numbers and not the order in the
        // scene: materials 2, 0 and -1 (none) become sub-meshes 2, 1 and 0. A material without a
        // primitive gets no sub-mesh.
        for (const auto& [material, triangles] : trianglesByMaterial) mesh->SetTriangles(triangles, subMesh++);
        Require(mesh->IsDrawable(), "there are no triangles");

        // A zero marks a normal that the file did not give or that had no length.
        // RecalculateNormals replaces all of the mesh's normals, so just the gaps are filled from
        // it and the merged list is set afterwards.
        if (normals.Contains(Vector3::zero)) {
            mesh->RecalculateNormals();
            for (int i = 0; i < normals.Count(); ++i) {
                if (normals[i] == Vector3::zero) normals[i] = mesh->GetNormals()[i];
            }
        }
        mesh->SetNormals(normals);
        return mesh;
    }

private:
    void AddNode(int index, const Matrix4x4& parent) {
        const tinygltf::Node& node = ItemAt(model.nodes, index);
        // Also ends the recursion if the children form a loop.
        Require(!isVisited[index], "a node has two parents");
        isVisited[index] = true;
        const Matrix4x4 matrix = parent * GetLocalMatrix(node);
        if (node.mesh >= 0) {
            for (const tinygltf::Primitive& primitive : ItemAt(model.meshes, node.mesh).primitives) {
                AddPrimitive(primitive, matrix);
            }
        }
        for (const int child : node.children) AddNode(child, matrix);
    }

    void AddPrimitive(const tinygltf::Primitive& primitive, const Matrix4x4& matrix) {
        Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "only triangle lists are supported");
        // Indices in the file count from the primitive's own first vertex. If 24 vertices are here
        // already, its index 0 becomes 24.
        const int first = vertices.Count();
        AddVertices(primitive, matrix);
        const int vertexCount = vertices.Count() - first;

        std::optional<Elements> indices;
        if (primitive.indices >= 0) indices.emplace(model, primitive.indices);
        const int cornerCount = indices ? indices->Count() : vertexCount;
        // glTF's fronts run counter-clockwise and ours clockwise, so corners 0, 1, 2 are taken as
        // 0, 2, 1. An ordinary node counts as mirrored, because its matrix holds the flip of x; a
        // node that mirrors by its own scale undoes that and keeps its order.
        const int turn = Mirrors(matrix) ? 1 : 0;
        List<int>& triangles = trianglesByMaterial[primitive.material];
        for (int i = 0; i + 2 < cornerCount; i += 3) {
            for (const int corner : {i, i + 1 + turn, i + 2 - turn}) {
                const int index = indices ? Mathf::ToInt(indices->Get(corner, 0)) : corner;
                Require(index >= 0 && index < vertexCount, "a triangle names a vertex that is not there");
                triangles.push_back(first + index);
            }
        }
    }

    void AddVertices(const tinygltf::Primitive& primitive, const Matrix4x4& matrix) {
        const auto find = [&](const char* name) {
            const auto found = primitive.attributes.find(name);
            return found == primitive.attributes.end() ? std::nullopt : std::optional(Elements(model, found->second));
        };
        const auto positions = find("POSITION"), directions = find("NORMAL");
        const auto paint = find("COLOR_0"), coordinates = find("TEXCOORD_0");
        Require(positions.has_value(), "a primitive has no positions");

        // The inverse transpose keeps normals upright on their surface under uneven scale:
        // stretching x by 2 turns (1, 1, 0) into (0.5, 1, 0), before it is normalized.
        const Matrix4x4 normalMatrix = matrix.Inverse().Transposed();
        const Color baseColor = GetBaseColor(primitive.material);
        for (int i = 0; i < positions->Count(); ++i) {
            vertices.push_back(matrix.MultiplyPoint3x4(positions->GetVector(i).XYZ()));
            const Vector3 normal = directions ? directions->GetVector(i).XYZ() : Vector3::zero;
            normals.push_back(normalMatrix.MultiplyVector(normal).Normalized());
            const Vector4 color = paint ? paint->GetVector(i) : Vector4(1, 1, 1, 1);
            // The material's colour is baked into the vertices, so it survives without the file's
            // materials.
            colors.push_back(baseColor * Color{color.x, color.y, color.z, color.w});
            const Vector4 fromTop = coordinates ? coordinates->GetVector(i) : Vector4();
            // glTF measures v from the top of the picture and ours runs from the bottom, so 0.25
            // becomes 0.75.
            uv.emplace_back(fromTop.x, 1 - fromTop.y);
        }
    }

    Color GetBaseColor(int material) const {
        if (material < 0) return Color::white;
        const std::vector<double>& factor = ItemAt(model.materials, material).pbrMetallicRoughness.baseColorFactor;
        return factor.size() == 4 ? ToDisplayColor(Vector4(factor[0], factor[1], factor[2], factor[3])) : Color::white;
    }

    const tinygltf::Model& model;
    std::vector<bool> isVisited;
    List<Vector3> vertices;
    List<Vector3> normals;
    List<Color> colors;
    List<Vector2> uv;
    std::map<int, List<int>> trianglesByMaterial;
};

}  // namespace

Shared<Mesh> Mesh::LoadFile(const std::filesystem::path& file) {
    tinygltf::TinyGLTF loader;
    // Textures come from materials, so pictures inside the file are not decoded.
    loader.SetImageLoader([](auto...) { return true; }, nullptr);
    tinygltf::Model model;
    std::string error, warning;
    try {
        if (!loader.LoadBinaryFromFile(&model, &error, &warning, file.string())) throw std::runtime_error(error);
        Shared<Mesh> mesh = SceneMerger(model).Merge();
        // Once drawn, the mesh reads its file again only if a script wants its data.
        mesh->SetRemake([file] { return LoadFile(file); });
        return mesh;
    } catch (const std::exception& problem) {
        throw ContentError(file.string() + ": " + Text::Trim(problem.what()));
    }
}

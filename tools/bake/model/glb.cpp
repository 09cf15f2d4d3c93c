/*
 * Encodes a mesh of separate triangles as a binary glTF string. EncodeGlb mirrors the mesh,
 * ShareVertices merges equal corners, and AddPrimitive works out bounds and texture coordinates
 * and sends each list through AddAccessor into one shared buffer. That buffer must exist before
 * the first accessor is added, and the mesh must have at least one face.
 */
#include "bake/model/glb.h"

#include <cstdint>
#include <map>
#include <sstream>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>
#include <tiny_gltf.h>

namespace bake {
namespace {

// The first three lists run in parallel, with one entry for each distinct vertex. `indices` has
// three entries for each face and points into them.
struct Vertices {
    std::vector<glm::vec3> positions, normals;
    std::vector<glm::vec4> colors;
    std::vector<uint32_t> indices;
};

Vertices ShareVertices(const Mesh& mesh) {
    Vertices vertices;
    std::map<std::array<float, 10>, uint32_t> known;
    for (const Face& face : mesh) {
        for (int i = 0; i < 3; ++i) {
            // Normals are compared in steps of a thousandth, so 0.70711 and 0.70714 both become
            // 707 and share a vertex. The stored normal is the exact one of the corner that came
            // first.
            const glm::vec3 p = face.corners[i], n = glm::round(face.normals[i] * 1000.0f);
            const glm::vec4 c = face.color;
            // The size is read before the insertion, so the first vertex gets 0 and each number
            // matches the vertex's place in the lists.
            const auto [entry, isNew] =
                known.try_emplace({p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a}, known.size());
            vertices.indices.push_back(entry->second);
            if (!isNew) continue;
            vertices.positions.push_back(p);
            vertices.normals.push_back(face.normals[i]);
            vertices.colors.push_back(c);
        }
    }
    return vertices;
}

template <typename Value>
int AddAccessor(tinygltf::Model& model, const std::vector<Value>& values, int type) {
    // Indices are the only scalars written here, so the type also settles the target and the
    // component type.
    const bool isIndices = type == TINYGLTF_TYPE_SCALAR;
    std::vector<unsigned char>& buffer = model.buffers[0].data;

    tinygltf::BufferView& view = model.bufferViews.emplace_back();
    view.buffer = 0;
    // All values passed in consist of 4-byte components, so the offsets stay aligned as glTF
    // demands without any padding.
    view.byteOffset = buffer.size();
    view.byteLength = values.size() * sizeof(Value);
    view.target = isIndices ? TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER : TINYGLTF_TARGET_ARRAY_BUFFER;
    const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
    buffer.insert(buffer.end(), bytes, bytes + view.byteLength);

    tinygltf::Accessor& accessor = model.accessors.emplace_back();
    accessor.bufferView = model.bufferViews.size() - 1;
    accessor.componentType = isIndices ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT : TINYGLTF_COMPONENT_TYPE_FLOAT;
    accessor.type = type;
    accessor.count = values.size();
    return model.accessors.size() - 1;
}

tinygltf::Primitive AddPrimitive(tinygltf::Model& model, const Vertices& vertices) {
    glm::vec3 low = vertices.positions.front(), high = low;
    for (glm::vec3 position : vertices.positions) {
        low = glm::min(low, position);
        high = glm::max(high, position);
    }
    std::vector<glm::vec2> uvs;
    for (glm::vec3 position : vertices.positions) {
        // With x from -2 to 2, a vertex at x = 1 gets (2 - 1) / 4 = 0.25. The lower limit on the
        // divisor makes a model that is flat along an axis get 0 instead of dividing 0 by 0.
        const glm::vec3 share = (high - position) / glm::max(high - low, 1e-6f);
        uvs.emplace_back(share.x, share.z);
    }

    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.attributes["POSITION"] = AddAccessor(model, vertices.positions, TINYGLTF_TYPE_VEC3);
    // glTF requires bounds for positions. They go to the accessor added last, so these two lines
    // must directly follow the one above.
    model.accessors.back().minValues = {low.x, low.y, low.z};
    model.accessors.back().maxValues = {high.x, high.y, high.z};
    primitive.attributes["NORMAL"] = AddAccessor(model, vertices.normals, TINYGLTF_TYPE_VEC3);
    primitive.attributes["COLOR_0"] = AddAccessor(model, vertices.colors, TINYGLTF_TYPE_VEC4);
    primitive.attributes["TEXCOORD_0"] = AddAccessor(model, uvs, TINYGLTF_TYPE_VEC2);
    primitive.indices = AddAccessor(model, vertices.indices, TINYGLTF_TYPE_SCALAR);
    return primitive;
}

}  // namespace

std::string EncodeGlb(const Mesh& mesh) {
    Mesh rightHanded;
    // The determinant of this scale is -1, which is what makes Append reverse the winding.
    Append(rightHanded, mesh, glm::scale(glm::mat4(1), {-1, 1, 1}));

    tinygltf::Model model;
    model.asset.generator = "veltrane-bake";
    model.buffers.emplace_back();
    model.meshes.emplace_back().primitives.push_back(AddPrimitive(model, ShareVertices(rightHanded)));
    model.nodes.emplace_back().mesh = 0;
    model.scenes.emplace_back().nodes = {0};
    model.defaultScene = 0;

    std::ostringstream bytes;
    if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&model, bytes, /*prettyPrint=*/false, /*writeBinary=*/true)) {
        throw std::runtime_error("the model cannot be encoded as glTF");
    }
    return bytes.str();
}

}  // namespace bake

/*
 * Turns a checked triangle list into a Bullet triangle tree, and into world-space points for
 * bounds and collected geometry. SetMesh stores the list and calls ShapeChanged; BuildShape reads
 * it back and writes the scaled copy. Bullet reads the index and vertex arrays in place instead of
 * copying them.
 */
#include "platform/physics/MeshCollider.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/internal/BulletObjects.h"

namespace platform {

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> indices) {
    bool valid = indices.size() % 3 == 0;
    // With three vertices, indices 0 to 2 pass, while a single -1 or 3 refuses the whole list. An
    // empty list is valid.
    for (int i : indices) valid = valid && i >= 0 && i < static_cast<int>(vertices.size());
    if (!valid) {
        Log::Error("MeshCollider on " + gameObject().name() +
                   ": the triangle list has an index out of range or an incomplete triangle; the mesh is left empty");
        vertices.clear();
        indices.clear();
    }
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    ShapeChanged();
}

std::unique_ptr<BulletShape> MeshCollider::BuildShape(Vector3 scale) const {
    // An empty mesh still needs a shape so the collider keeps its place in
    // the world; one degenerate triangle gives Bullet a valid tree.
    scaledVertices_.clear();
    for (const Vector3& v : vertices_) {
        // The shape's origin is the collider's centre, so the centre is taken off first. A vertex
        // at x = 3 with centre 1 and scale 2 becomes 4, and the centre's own 2 brings it back to
        // 6.
        Vector3 p = Vector3::Scale(v - center_, scale);
        scaledVertices_.insert(scaledVertices_.end(), {p.x, p.y, p.z});
    }
    // Static because Bullet goes on reading the indices after this call returns.
    static const int kDegenerate[3] = {0, 0, 0};
    if (scaledVertices_.empty()) scaledVertices_ = {0, 0, 0};
    bool empty = indices_.empty();
    btIndexedMesh mesh;
    mesh.m_numTriangles = empty ? 1 : static_cast<int>(indices_.size() / 3);
    mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(empty ? kDegenerate : indices_.data());
    mesh.m_triangleIndexStride = 3 * sizeof(int);
    mesh.m_numVertices = static_cast<int>(scaledVertices_.size() / 3);
    mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(scaledVertices_.data());
    mesh.m_vertexStride = 3 * sizeof(float);
    auto triangles = std::make_unique<btTriangleIndexVertexArray>();
    triangles->addIndexedMesh(mesh, PHY_INTEGER);
    auto built = std::make_unique<BulletShape>();
    built->shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    // The shape holds only a plain pointer to the triangle array, so both are kept in the same
    // BulletShape.
    built->triangles = std::move(triangles);
    return built;
}

Bounds MeshCollider::bounds() const {
    const Transform& t = transform();
    if (vertices_.empty()) return {t.position(), {}};
    Bounds b{t.TransformPoint(vertices_.front()), {}};
    for (const Vector3& v : vertices_) b.Encapsulate(t.TransformPoint(v));
    return b;
}

void MeshCollider::AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const {
    const Transform& t = transform();
    // Taken before the vertices are added: with 8 already present, index 2 becomes 10.
    int base = static_cast<int>(vertices.size());
    for (const Vector3& v : vertices_) vertices.push_back(t.TransformPoint(v));
    for (int i : indices_) indices.push_back(base + i);
}

}  // namespace platform

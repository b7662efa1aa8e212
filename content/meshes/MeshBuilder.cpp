#include "content/meshes/MeshBuilder.h"

namespace content {

using platform::Vector2;
using platform::Vector3;

std::uint32_t MeshBuilder::Vertex(Vector3 position, Vector3 normal, Vector2 uv, platform::Color light) {
    vertices_.push_back({position, normal.normalized(), uv, light});
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void MeshBuilder::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& va = vertices_[a];
    const auto& vb = vertices_[b];
    const auto& vc = vertices_[c];
    const Vector3 face = Vector3::Cross(vb.position - va.position, vc.position - va.position);
    if (face.sqrMagnitude() < 1e-12f) return;  // degenerate (a pole of a sphere)
    const Vector3 outward = va.normal + vb.normal + vc.normal;
    // In our left-handed space a face whose edge cross product points outward is clockwise seen from outside.
    if (Vector3::Dot(face, outward) >= 0)
        indices_.insert(indices_.end(), {a, b, c});
    else
        indices_.insert(indices_.end(), {a, c, b});
}

void MeshBuilder::Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
}

std::shared_ptr<const platform::Mesh> MeshBuilder::Build(std::string name) {
    return platform::Mesh::Create(std::move(name), std::move(vertices_), std::move(indices_));
}

}  // namespace content

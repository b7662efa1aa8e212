/*
 * Builds immutable triangle geometry: Create checks the indices, then the constructor takes the
 * data over and derives its counts, serial, bounds and baked flag.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <atomic>

#include "platform/core/Log.h"

namespace platform {

namespace {
std::atomic<std::uint64_t> nextSerial{1};
}

Mesh::Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : name_(std::move(name)),
      vertices_(std::move(vertices)),
      indices_(std::move(indices)),
      vertexCount_(static_cast<int>(vertices_.size())),
      indexCount_(static_cast<int>(indices_.size())),
      serial_(nextSerial++) {
    // An empty mesh keeps default bounds and stays unbaked; all_of below would be true for no
    // vertices.
    if (vertices_.empty()) return;
    // Seeded from a real vertex, so the box does not stretch to the origin.
    bounds_ = Bounds::FromMinMax(vertices_[0].position, vertices_[0].position);
    for (const auto& v : vertices_) bounds_.Encapsulate(v.position);
    baked_ = std::all_of(vertices_.begin(), vertices_.end(), [](const Vertex& v) { return v.light.a > 0; });
}

std::shared_ptr<const Mesh> Mesh::Create(std::string name, std::vector<Vertex> vertices,
                                         std::vector<std::uint32_t> indices) {
    const bool inRange = std::all_of(indices.begin(), indices.end(),
                                     [&](std::uint32_t i) { return i < vertices.size(); });
    // Seven indices, or index 4 among four vertices, empty the whole mesh; no part of it is kept.
    if (!inRange || indices.size() % 3 != 0) {
        Log::Warning("mesh \"" + name + "\" has indices that do not form triangles of its vertices; left empty");
        vertices.clear();
        indices.clear();
    }
    return std::make_shared<const Mesh>(std::move(name), std::move(vertices), std::move(indices));
}

}  // namespace platform

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Bounds.h"
#include "platform/core/Color.h"
#include "platform/core/Vector3.h"

namespace platform {

// Geometry shared by any number of renderers. Immutable once made, so the GPU copy never goes stale.
class Mesh {
public:
    struct Vertex {
        Vector3 position;
        Vector3 normal;
        Vector2 uv;
        // Light worked out once at load (rgb, with a = 1) for geometry that never moves; a = 0 leaves the
        // vertex to the lamps drawn every frame.
        Color light = Color::clear();
    };

    // Indices outside the vertex list are refused (empty mesh and a warning) rather than read past the end later.
    static std::shared_ptr<const Mesh> Create(std::string name, std::vector<Vertex> vertices,
                                              std::vector<std::uint32_t> indices);

    const std::string& name() const { return name_; }
    // Empty while a window's renderer holds the mesh on the GPU alone; back when the renderer lets go of it.
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    int indexCount() const { return indexCount_; }
    const Bounds& bounds() const { return bounds_; }
    // Distinct for every mesh ever made, unlike addresses, so GPU caches never confuse a new mesh with a freed one.
    std::uint64_t serial() const { return serial_; }
    // Every vertex carries its baked light, so no lamp need be drawn on it.
    bool baked() const { return baked_; }

    Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

private:
    friend class GlRenderer;
    std::string name_;
    // Handed to the GPU and back by the renderer only, as one and the same geometry.
    mutable std::vector<Vertex> vertices_;
    mutable std::vector<std::uint32_t> indices_;
    int vertexCount_ = 0, indexCount_ = 0;
    Bounds bounds_;
    std::uint64_t serial_;
    bool baked_ = false;
};

}  // namespace platform

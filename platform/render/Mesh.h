#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Vector3.h"
#include "platform/core/Bounds.h"

namespace platform {

// Geometry shared by any number of renderers. Immutable once made, so the GPU copy never goes stale.
class Mesh {
public:
    struct Vertex {
        Vector3 position;
        Vector3 normal;
        Vector2 uv;
    };

    // Indices outside the vertex list are refused (empty mesh and a warning) rather than read past the end later.
    static std::shared_ptr<const Mesh> Create(std::string name, std::vector<Vertex> vertices,
                                              std::vector<std::uint32_t> indices);

    const std::string& name() const { return name_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const Bounds& bounds() const { return bounds_; }
    // Distinct for every mesh ever made, unlike addresses, so GPU caches never confuse a new mesh with a freed one.
    std::uint64_t serial() const { return serial_; }

    Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

private:
    std::string name_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    Bounds bounds_;
    std::uint64_t serial_;
};

}  // namespace platform

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Mesh.h"

namespace content {

// Collects vertices and triangles. Triangles are wound so that their face points the way their vertex normals
// do, whatever order they were given in, so no generator can end up with faces culled from the outside.
class MeshBuilder {
public:
    std::uint32_t Vertex(platform::Vector3 position, platform::Vector3 normal, platform::Vector2 uv,
                         platform::Color light = platform::Color::clear());
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    std::shared_ptr<const platform::Mesh> Build(std::string name);

private:
    std::vector<platform::Mesh::Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace content

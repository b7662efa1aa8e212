#pragma once

#include <memory>

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace platform {

// Draws a shared mesh with this renderer's material.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<const Mesh> m, Material mat) : mesh(std::move(m)) { material = mat; }

    std::shared_ptr<const Mesh> mesh;

    Bounds localBounds() const override { return mesh ? mesh->bounds() : Bounds{}; }
};

}  // namespace platform

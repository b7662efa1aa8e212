#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"

namespace content {

// The unit box of Meshes::Box (same faces) for one object that never moves,
// its faces cut into cells of about `cell` world units so that light baked
// into the corners of the cells can vary across a wall or a floor. Texture
// coordinates run in world units along each face, so a material's texture
// scale is its repeats per unit and a pattern keeps its size from piece to
// piece.
class BakedBox {
public:
    // Light at a world position on the surface facing a world normal.
    using LightAt = std::function<platform::Color(platform::Vector3 position, platform::Vector3 normal)>;

    static std::shared_ptr<const platform::Mesh> Build(std::string name, const platform::Transform& placed,
                                                       float cell, const LightAt& lightAt);
};

}  // namespace content

#pragma once

#include <memory>

#include "platform/render/Mesh.h"

namespace content {

// The basic shapes, each made once and shared so that every renderer using one batches into one draw.
// Sizes: box 1 x 1 x 1; plane 1 x 1 in XZ facing +Y; sphere 1 across; cylinder and capsule 1 across and
// 2 tall along Y; all centred on the origin.
class Meshes {
public:
    static std::shared_ptr<const platform::Mesh> Box();
    static std::shared_ptr<const platform::Mesh> Plane();
    static std::shared_ptr<const platform::Mesh> Sphere();
    static std::shared_ptr<const platform::Mesh> Cylinder();
    static std::shared_ptr<const platform::Mesh> Capsule();
    // A ring 1 across in XZ, its tube 0.2 thick (a key's bow); a bell 1 across at the mouth and 1 tall,
    // hanging from its crown at the origin, open below.
    static std::shared_ptr<const platform::Mesh> Torus();
    static std::shared_ptr<const platform::Mesh> Bell();

    static std::shared_ptr<const platform::Mesh> MakeSphere(int slices, int stacks);
    static std::shared_ptr<const platform::Mesh> MakeCylinder(int slices);
    static std::shared_ptr<const platform::Mesh> MakeCapsule(int slices, int stacksPerCap);
};

}  // namespace content

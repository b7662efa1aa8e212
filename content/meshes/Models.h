#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace content {

// Furniture composed of the basic shapes: a parent object with one child per part, each with a mesh renderer.
// The parent stands on its origin (y = 0 is the floor) and faces +Z.
class Models {
public:
    static platform::GameObject& Part(platform::GameObject& parent, std::string name,
                                      std::shared_ptr<const platform::Mesh> mesh, platform::Vector3 position,
                                      platform::Vector3 scale, const platform::Material& material);
    // An empty joint of a figure at `position` in its parent, for a limb to turn about.
    static platform::GameObject& Pivot(platform::GameObject& parent, const char* name, platform::Vector3 position);

    static platform::GameObject& Table(platform::Transform* parent, platform::Vector3 position,
                                       const platform::Material& wood);
    static platform::GameObject& Chair(platform::Transform* parent, platform::Vector3 position,
                                       const platform::Material& wood);
    static platform::GameObject& Bed(platform::Transform* parent, platform::Vector3 position,
                                     const platform::Material& frame, const platform::Material& sheets);
    // A shade on a stand with a warm point light inside.
    static platform::GameObject& Lamp(platform::Transform* parent, platform::Vector3 position, float range);
};

}  // namespace content

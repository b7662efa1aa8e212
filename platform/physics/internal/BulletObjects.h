#pragma once

#include <memory>

#include <btBulletDynamicsCommon.h>

namespace platform {

// The Bullet objects behind the public physics components. Public headers
// name only these types, never Bullet's, so game code cannot reach past them.

// A collider's shape, with the triangle store a mesh shape points into: the
// shape is declared last so it goes first.
struct BulletShape {
    std::unique_ptr<btStridingMeshInterface> triangles;
    std::unique_ptr<btCollisionShape> shape;

    static std::unique_ptr<BulletShape> Of(std::unique_ptr<btCollisionShape> shape) {
        auto s = std::make_unique<BulletShape>();
        s->shape = std::move(shape);
        return s;
    }
};

struct BulletObject final : btCollisionObject {};

struct BulletBody final : btRigidBody {
    using btRigidBody::btRigidBody;
};

struct BulletCompound final : btCompoundShape {};

struct BulletHinge final : btHingeConstraint {
    using btHingeConstraint::btHingeConstraint;
};

}  // namespace platform

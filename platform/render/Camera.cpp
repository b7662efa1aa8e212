/*
 * Turns a camera's transform and lens settings into one view-projection matrix and uses it both
 * ways: world points to screen pixels, and screen pixels back to rays. The viewport is resolved to
 * pixels against the target texture or the screen, and that same rectangle feeds the aspect ratio,
 * so projection and pixel mapping agree. Enabling a camera registers it with the render system,
 * whose list the main camera lookup searches.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/internal/GlmMatrix.h"
#include "platform/render/internal/PointerClickSystem.h"
#include "platform/render/internal/RenderSystem.h"

namespace platform {

namespace {
glm::vec3 ToGlm(Vector3 v) { return {v.x, v.y, v.z}; }

glm::mat4 ViewMatrix(const Transform& t) {
    const glm::vec3 eye = ToGlm(t.position());
    return glm::lookAtLH(eye, eye + ToGlm(t.forward()), ToGlm(t.up()));
}

// Left-handed, with depth mapped to -1..1 like the view matrix and clip space expect;
// ScreenPointToRay relies on that range when it unprojects depths -1 and 1.
glm::mat4 ProjectionMatrix(const Camera& camera) {
    const float a = camera.aspect();
    const float size = camera.orthographicSize;
    // With size 5 and aspect 1.6 the view box spans x -8..8 and y -5..5.
    if (camera.orthographic)
        return glm::orthoLH_NO(-size * a, size * a, -size, size, camera.nearClipPlane, camera.farClipPlane);
    return glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), a, camera.nearClipPlane, camera.farClipPlane);
}

glm::mat4 ViewProjection(const Camera& camera) { return ProjectionMatrix(camera) * ViewMatrix(camera.transform()); }
}  // namespace

Camera* Camera::main() {
    if (!Engine::HasCurrent()) return nullptr;
    auto* system = Engine::Current().FindSystem<RenderSystem>();
    if (!system) return nullptr;
    for (Camera* c : system->cameras())
        if (c->gameObject().CompareTag("MainCamera")) return c;
    return nullptr;
}

Vector2 Camera::targetSize() const {
    if (targetTexture)
        return {static_cast<float>(targetTexture->width()), static_cast<float>(targetTexture->height())};
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void Camera::pixelRect(int& x, int& y, int& width, int& height) const {
    const Vector2 size = targetSize();
    x = static_cast<int>(std::lround(rect.x * size.x));
    y = static_cast<int>(std::lround(rect.y * size.y));
    // At least one pixel each way, so aspect() and ScreenPointToRay never divide by zero, even for
    // an empty rect.
    width = std::max(1, static_cast<int>(std::lround(rect.width * size.x)));
    height = std::max(1, static_cast<int>(std::lround(rect.height * size.y)));
}

float Camera::aspect() const {
    int x, y, w, h;
    pixelRect(x, y, w, h);
    return static_cast<float>(w) / static_cast<float>(h);
}

Matrix4x4 Camera::viewProjection() const { return FromGlm(ViewProjection(*this)); }

Ray Camera::ScreenPointToRay(Vector2 p) const {
    int x, y, w, h;
    pixelRect(x, y, w, h);
    // Pixels to -1..1 across the viewport: with x 0 and w 800, p.x 600 gives 0.5.
    const float nx = (p.x - static_cast<float>(x)) / static_cast<float>(w) * 2 - 1;
    const float ny = (p.y - static_cast<float>(y)) / static_cast<float>(h) * 2 - 1;
    const glm::mat4 inverse = glm::inverse(ViewProjection(*this));
    glm::vec4 nearPoint = inverse * glm::vec4(nx, ny, -1, 1);
    glm::vec4 farPoint = inverse * glm::vec4(nx, ny, 1, 1);
    // Under perspective the inverse leaves w other than 1, so divide to get world positions.
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    const glm::vec3 dir = glm::normalize(glm::vec3(farPoint - nearPoint));
    return {{nearPoint.x, nearPoint.y, nearPoint.z}, {dir.x, dir.y, dir.z}};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    int x, y, w, h;
    pixelRect(x, y, w, h);
    const glm::vec4 clip = ViewProjection(*this) * glm::vec4(ToGlm(world), 1);
    const float depthAhead = Vector3::Dot(world - transform().position(), transform().forward());
    // Under perspective w nears 0 for points level with the eye; dividing would blow up, so only
    // the depth is meaningful here.
    if (std::abs(clip.w) < 1e-6f) return {0, 0, depthAhead};
    const float sx = (clip.x / clip.w * 0.5f + 0.5f) * static_cast<float>(w) + static_cast<float>(x);
    const float sy = (clip.y / clip.w * 0.5f + 0.5f) * static_cast<float>(h) + static_cast<float>(y);
    return {sx, sy, depthAhead};
}

void Camera::OnEnable() {
    Engine::Current().System<RenderSystem>().Add(*this);
    // Scene clicks need a camera to cast from, so they start with the first one.
    Engine::Current().System<PointerClickSystem>();
}

void Camera::OnDisable() {
    // Unlike OnEnable, this copes with having no current engine or no render system.
    if (auto* system = Engine::HasCurrent() ? Engine::Current().FindSystem<RenderSystem>() : nullptr)
        system->Remove(*this);
}

}  // namespace platform

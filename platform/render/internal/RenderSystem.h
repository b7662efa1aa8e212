#pragma once

#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/render/internal/Frustum.h"

namespace platform {

class Camera;
class Renderer;
class Light;
class Outline;
class PostProcessVolume;

// Keeps the scene's enabled cameras, renderers, lights, outlines and volumes. Each frame it works out which
// renderers some camera sees, lets the GL renderer draw when a window is open, then drops the frame's 2D quads.
class RenderSystem : public EngineSystem {
public:
    int order() const override { return 600; }
    void Render() override;
    void SceneUnloading() override;

    void Add(Camera& c) { cameras_.push_back(&c); }
    void Remove(Camera& c) { std::erase(cameras_, &c); }
    void Add(Renderer& r) { renderers_.push_back(&r); }
    void Remove(Renderer& r) { std::erase(renderers_, &r); }
    void Add(Light& l) { lights_.push_back(&l); }
    void Remove(Light& l) { std::erase(lights_, &l); }
    void Add(Outline& o) { outlines_.push_back(&o); }
    void Remove(Outline& o) { std::erase(outlines_, &o); }
    void Add(PostProcessVolume& v) { volumes_.push_back(&v); }
    void Remove(PostProcessVolume& v) { std::erase(volumes_, &v); }

    // Enabled cameras in ascending depth, ties in the order they were enabled.
    const std::vector<Camera*>& cameras();
    const std::vector<Renderer*>& renderers() const { return renderers_; }
    const std::vector<Light*>& lights() const { return lights_; }
    const std::vector<Outline*>& outlines() const { return outlines_; }
    // The first enabled volume; nullptr for none.
    PostProcessVolume* volume() const { return volumes_.empty() ? nullptr : volumes_.front(); }

    void UpdateVisibility();

private:
    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    std::vector<Light*> lights_;
    std::vector<Outline*> outlines_;
    std::vector<PostProcessVolume*> volumes_;
    struct View {
        Frustum frustum;
        int mask;
    };
    std::vector<View> views_;  // kept so that a frame's culling allocates nothing
};

}  // namespace platform

/*
 * Keeps the scene's cameras and renderers, decides once a frame which renderers some camera can
 * see, and hands itself to the active GlRenderer for drawing. Render runs the steps in their
 * required order; SceneUnloading empties the lists between scenes.
 */
#include "platform/render/internal/RenderSystem.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/Draw2D.h"
#include "platform/render/internal/Frustum.h"
#include "platform/render/internal/GlmMatrix.h"
#include "platform/render/internal/GlRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/core/GameObject.h"

namespace platform {

// Sorts the member list in place, lowest depth first. The strict comparison leaves cameras of
// equal depth in their existing order.
const std::vector<Camera*>& RenderSystem::cameras() {
    // An insertion sort: stable like std::stable_sort but without the buffer that one takes on every call, and
    // the few cameras are nearly always in order already.
    for (std::size_t i = 1; i < cameras_.size(); ++i)
        for (std::size_t j = i; j > 0 && cameras_[j]->depth < cameras_[j - 1]->depth; --j)
            std::swap(cameras_[j], cameras_[j - 1]);
    return cameras_;
}

void RenderSystem::UpdateVisibility() {
    std::vector<View>& views = views_;
    views.clear();
    for (const Camera* c : cameras_) views.push_back({Frustum(ToGlm(c->viewProjection())), c->cullingMask});
    for (Renderer* r : renderers_) {
        const Bounds box = r->worldBounds();
        const int bit = 1 << r->gameObject().layer();
        // The layer mask is tested before the costlier frustum check; layer 3 tests bit 8. With no
        // cameras every renderer becomes invisible.
        r->SetVisible(std::any_of(views.begin(), views.end(),
                                  [&](const View& v) { return (v.mask & bit) && v.frustum.Intersects(box); }));
    }
}

// Visibility must be settled before drawing, and the 2D frame is cleared only afterwards, even
// when no renderer is active.
void RenderSystem::Render() {
    UpdateVisibility();
    if (GlRenderer* gl = GlRenderer::active()) gl->DrawFrame(*this);
    Draw2D::ClearFrame();
}

void RenderSystem::SceneUnloading() {
    cameras_.clear();
    renderers_.clear();
    lights_.clear();
    outlines_.clear();
    volumes_.clear();
    RenderSettings::Reset();
}

}  // namespace platform

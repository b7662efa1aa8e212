#pragma once

#include <memory>

#include "platform/core/Behaviour.h"

namespace platform {
class Camera;
class RawImage;
class RenderTexture;
}  // namespace platform

namespace menus {

// A minimap: a camera above the house draws into a small texture that a corner widget shows.
class Map : public platform::Behaviour {
public:
    platform::RawImage* MiniMap = nullptr;
    platform::Camera* TargetCam = nullptr;

    static constexpr int SIZE = 256;
    static constexpr int DEPTH_BITS = 16;

    Map();
    ~Map() override;
    const platform::RenderTexture* renderTexture() const { return texture_.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::unique_ptr<platform::RenderTexture> texture_;
};

}  // namespace menus

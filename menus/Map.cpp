/*
 * Creates an off-screen texture in Start, makes it the camera's target and gives its id to the
 * widget. This behaviour owns the texture, so OnDestroy takes both references back before it is
 * freed. A missing camera or widget only logs a warning.
 */
#include "menus/Map.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/ui/RawImage.h"

namespace menus {

// Defined here, where RenderTexture is complete, as the unique_ptr's deleter needs.
Map::Map() = default;
Map::~Map() = default;

void Map::Start() {
    texture_ = std::make_unique<platform::RenderTexture>(SIZE, SIZE, DEPTH_BITS);
    if (TargetCam)
        TargetCam->targetTexture = texture_.get();
    else
        platform::Log::Warning("Map: 未指定小地图摄像机(TargetCam)");
    if (MiniMap)
        MiniMap->texture = texture_->textureId();
    else
        platform::Log::Warning("Map: 未指定显示小地图的RawImage(MiniMap)");
}

// Neither the camera nor the widget may keep a texture that goes with this behaviour.
void Map::OnDestroy() {
    if (!texture_) return;
    // Clears only its own texture; another one assigned since then stays.
    if (platform::Alive(TargetCam) && TargetCam->targetTexture == texture_.get()) TargetCam->targetTexture = nullptr;
    if (platform::Alive(MiniMap) && MiniMap->texture == texture_->textureId()) MiniMap->texture = 0;
}

}  // namespace menus

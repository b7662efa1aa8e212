/*
 * Drives two screen effects from the distance to an enemy: Start finds the scene's volume and
 * zeroes both effects, then Update computes target strengths and moves the current ones toward
 * them. Without a volume or an enemy, Update does nothing.
 */
#include "menus/PostProcessByDistance.h"

#include <algorithm>

#include "platform/core/FieldSink.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace menus {

void PostProcessByDistance::Start() {
    volume = platform::Scene::Current().FindObjectOfType<platform::PostProcessVolume>();
    if (!volume) {
        platform::Log::Error("PostProcessByDistance: 场景中没有后期处理体积(PostProcessVolume)，屏幕效果不会生效");
        return;
    }
    chromatic = &volume->chromaticAberration;
    vignette = &volume->vignette;
    chromatic->intensity = 0;
    vignette->intensity = 0;
    platform::Log::Info("后期处理组件初始化成功，默认效果为0");
}

void PostProcessByDistance::Update() {
    if (!targetEnemy || !volume) return;
    const float d = platform::Vector3::Distance(transform().position(), targetEnemy->position());
    const float span = maxDistance - minDistance;
    // Equal distances would divide by zero; t = 0 then means full strength.
    const float t = span == 0 ? 0 : std::clamp((d - minDistance) / span, 0.0f, 1.0f);
    float s = 1 - t;
    // Smoothstep easing: with limits 2 and 10, d = 4 gives t = 0.25, s = 0.75, then 0.5625 * 1.5,
    // about 0.84.
    s = s * s * (3 - 2 * s);
    targetChromatic = maxChromatic * s;
    targetVignette = maxVignette * s;
    // Capped at 1 so a long frame lands on the target instead of overshooting it.
    const float k = std::clamp(platform::Time::deltaTime() * smoothSpeed, 0.0f, 1.0f);
    currentChromatic += (targetChromatic - currentChromatic) * k;
    currentVignette += (targetVignette - currentVignette) * k;
    if (chromatic) chromatic->intensity = currentChromatic;
    if (vignette) vignette->intensity = currentVignette;
}

void PostProcessByDistance::ExposeFields(platform::FieldSink& sink) const {
    sink.Field("currentChromatic", currentChromatic);
    sink.Field("currentVignette", currentVignette);
}

}  // namespace menus

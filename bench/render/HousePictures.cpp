// Stands in each room of the house with the player's eyes and lamp, draws it
// at 1280 x 720 and prints how bright the picture is: the mean of 255, the
// share of near-black pixels (below 16) and of highlights (over 120 and 180).
// Then poses Crone down the hall at 10 m and at 2 m, running at the player,
// and at the moment of her grab, and looks down at a trap. With a folder
// argument it keeps every picture there.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Scene.h"
#include "platform/core/StoredSettings.h"
#include "platform/animation/Animation.h"
#include "platform/navigation/NavMeshAgent.h"
#include "hunter/Crone_AI.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Window.h"
#include "platform/render/internal/GlRenderer.h"
#include "player/PlayerMovement.h"
#include "scenes/HouseLayout.h"
#include "scenes/Scenes.h"

namespace {

using platform::Vector3;
using scenes::HouseLayout;

struct Figures {
    double mean = 0, below16 = 0, over120 = 0, over180 = 0;
};

Figures Measure(const std::vector<std::uint8_t>& rgba) {
    Figures f;
    const std::size_t n = rgba.size() / 4;
    for (std::size_t i = 0; i < n; ++i) {
        const double y = 0.2126 * rgba[4 * i] + 0.7152 * rgba[4 * i + 1] + 0.0722 * rgba[4 * i + 2];
        f.mean += y;
        f.below16 += y < 16;
        f.over120 += y > 120;
        f.over180 += y > 180;
    }
    f.mean /= n;
    f.below16 *= 100.0 / n;
    f.over120 *= 100.0 / n;
    f.over180 *= 100.0 / n;
    return f;
}

// From near one corner of the room towards the far one, a little above the middle of the floor.
void StandIn(platform::GameObject& body, platform::GameObject& eye, const HouseLayout::Room& room) {
    const HouseLayout::Rect r = room.floor;
    const Vector3 centre = r.Centre(room.floorY);
    const Vector3 from = centre + Vector3{(r.minX - r.maxX) * 0.3f, 0, (r.minZ - r.maxZ) * 0.3f};
    const Vector3 to = centre + Vector3{(r.maxX - r.minX) * 0.35f, 0.9f, (r.maxZ - r.minZ) * 0.35f};
    body.transform().SetPosition(from);
    eye.transform().SetRotation(platform::Quaternion::LookRotation(to - eye.transform().position()));
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : "";
    std::string error;
    auto window = platform::Window::Open({.width = 1280, .height = 720, .visible = false}, error);
    if (!window) {
        std::printf("no window: %s\n", error.c_str());
        return 1;
    }
    platform::Engine engine({.headless = true, .seed = 3});
    platform::StoredSettings::SetString("SelectedSpawnPreset", "Preset1");
    scenes::RegisterAll(engine.scenes());
    engine.LoadSceneNow(1);
    auto* movement = engine.scene().FindObjectOfType<player::PlayerMovement>(true);
    platform::GameObject* eye = engine.scene().FindWithTag("MainCamera");
    if (!movement || !eye) {
        std::printf("the house has no player\n");
        return 1;
    }
    auto frame = [&] {
        engine.RunFrame(0.1f);
        window->Present();
    };
    int n = 0;
    for (; n < 50 && movement->isActiveAndEnabled(); ++n) frame();
    for (; n < 300 && !movement->isActiveAndEnabled(); ++n) frame();
    movement->SetEnabled(false);
    if (auto* c = movement->gameObject().GetComponent<platform::CharacterController>()) c->SetEnabled(false);

    auto keep = [&](const std::string& name) {
        if (!folder.empty() && !window->SaveScreenshot(folder + "/" + name + ".png", error))
            std::printf("cannot keep the picture: %s\n", error.c_str());
    };
    platform::GameObject* crone = engine.scene().Find("Crone");
    if (crone) crone->SetActive(false);
    Figures all;
    for (const HouseLayout::Room& room : HouseLayout::Rooms()) {
        StandIn(movement->gameObject(), *eye, room);
        for (int i = 0; i < 3; ++i) frame();
        int w = 0, h = 0;
        const Figures f = Measure(window->renderer().ReadFrame(w, h));
        std::printf("%-13s mean %5.1f  below 16 %5.1f %%  over 120 %5.2f %%  over 180 %5.2f %%\n",
                    std::string(room.name).c_str(), f.mean, f.below16, f.over120, f.over180);
        all.mean += f.mean / HouseLayout::Rooms().size();
        keep("room-" + std::string(room.name));
    }
    std::printf("mean over the rooms %.1f\n", all.mean);
    if (!crone) return 0;

    // Crone held still by hand: no mind, no legs of her own, only her clips.
    crone->SetActive(true);
    if (auto* ai = crone->GetComponent<hunter::Crone_AI>()) ai->SetEnabled(false);
    if (auto* agent = crone->GetComponent<platform::NavMeshAgent>()) agent->SetEnabled(false);
    auto* animation = crone->transform().Find("CroneModel")->gameObject().GetComponent<platform::Animation>();
    auto pose = [&](Vector3 standAt, Vector3 croneAt, const char* clip, float seconds, Vector3 lookAt) {
        movement->gameObject().transform().SetPosition(standAt);
        crone->transform().SetPositionAndRotation(
            croneAt, platform::Quaternion::LookRotation(Vector3{standAt.x - croneAt.x, 0, standAt.z - croneAt.z}));
        animation->Play(clip);
        for (float t = 0; t < seconds; t += 0.05f) {
            engine.RunFrame(0.05f);
            eye->transform().SetRotation(platform::Quaternion::LookRotation(lookAt - eye->transform().position()));
        }
        window->Present();
    };
    const Vector3 hallSouth{7.6f, 0, 0.9f};
    pose(hallSouth, {7.6f, 0, 10.9f}, "CroneWalk", 0.8f, {7.6f, 1.2f, 10.9f});
    keep("crone-10m");
    pose(hallSouth, {7.6f, 0, 2.9f}, "CroneAlertIdle", 0.6f, {7.6f, 1.3f, 2.9f});
    keep("crone-2m");
    pose(hallSouth, {7.4f, 0, 5.2f}, "CroneRun", 0.4f, {7.4f, 1.2f, 5.2f});
    keep("chase");
    pose(hallSouth, {7.6f, 0, 2.5f}, "CroneAttack", 0.55f, {7.6f, 1.35f, 2.2f});
    keep("capture");
    crone->SetActive(false);
    pose({6.5f, 0, 7.4f}, {7.6f, 0, 11}, "CroneIdle", 0.2f, {6.5f, 0, 6.0f});
    keep("trap");
    return 0;
}

/*
 * Adds the training extras to a house scene when TrainingMode::Stored() is true, and otherwise
 * leaves it untouched. Each builder creates its objects, hides those that should not show yet, and
 * hands pointers to them to a component that drives them: TrainingMode, TrainingMapOverlay or
 * TrainingTutorial. Tutorial lessons pair a text with a condition that reads live state from the
 * hunter, the player and the prompts. Those prompts, the trap manager and the map camera are
 * looked up once during the build, so they must already exist in the scene.
 */
#include "scenes/HouseTraining.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "content/meshes/Meshes.h"
#include "hunter/Crone_AI.h"
#include "items/ItemPickupSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/BearTrapManager.h"
#include "player/PlayerMovement.h"
#include "scenes/Layers.h"
#include "scenes/MenuWidgets.h"
#include "scenes/TrainingMapOverlay.h"
#include "scenes/TrainingMode.h"
#include "scenes/TrainingTutorial.h"

namespace scenes {

namespace {

using platform::GameObject;
using platform::Mesh;
using platform::Vector3;
using W = MenuWidgets;

// Both faces, so that the marks show whichever way the map looks at them.
std::shared_ptr<const Mesh> Annulus(float inner) {
    std::vector<Mesh::Vertex> v;
    std::vector<std::uint32_t> i;
    constexpr int kSlices = 32;
    // Angles run from +z towards +x, so k = 8 of 32 is a quarter turn and gives about (r, 0, 0). k
    // = 32 lands back on the start, which closes the ring without wrapping the index.
    auto at = [&](int k, float r) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / kSlices;
        return Vector3{std::sin(a) * r, 0, std::cos(a) * r};
    };
    // Indexes the same three vertices twice, the second time with the last two swapped, which
    // reverses the winding and gives the other face. Vertices are not shared between triangles, so
    // the whole ring has 32 × 2 × 3 = 192 vertices and 384 indices.
    auto triangle = [&](Vector3 a, Vector3 b, Vector3 c) {
        const auto first = static_cast<std::uint32_t>(v.size());
        for (Vector3 p : {a, b, c}) v.push_back({p, {0, 1, 0}, {0, 0}});
        i.insert(i.end(), {first, first + 1, first + 2, first, first + 2, first + 1});
    };
    // Each slice is a quad between the inner and outer circle, split into two triangles. The outer
    // radius is 1, so an object's x and z scale is directly the ring's radius.
    for (int k = 0; k < kSlices; ++k) {
        triangle(at(k, inner), at(k, 1), at(k + 1, 1));
        triangle(at(k, inner), at(k + 1, 1), at(k + 1, inner));
    }
    return Mesh::Create("NoiseReach", std::move(v), std::move(i));
}

// Makes a box on the map layer, which a camera draws only if its culling mask includes that layer.
// The caller may swap the mesh afterwards, as the noise rings do.
GameObject& Mark(GameObject& parent, const char* name, platform::Color colour, Vector3 scale) {
    GameObject& o = GameObject::Create(name, &parent.transform());
    o.SetLayer(Layers::MapMarks);
    o.transform().SetLocalScale(scale);
    // Lit by nothing: the marks glow in their own colour.
    const platform::Material look{.color = platform::Color::black(), .roughness = 1, .emission = colour};
    o.AddComponent<platform::MeshRenderer>(content::Meshes::Box(), look);
    return o;
}

}  // namespace

void AddTrainingMapMarks(platform::Scene& scene, hunter::Crone_AI* crone, platform::Camera* mapCamera) {
    GameObject& root = scene.CreateObject("TrainingMapMarks");
    auto& overlay = root.AddComponent<TrainingMapOverlay>();
    overlay.crone = crone;
    overlay.overlayLayer = Layers::MapMarks;
    overlay.mapCamera = mapCamera;
    // Or-ing the bit in keeps the layers the camera already draws; without it the marks would be
    // missing from the map.
    if (mapCamera) mapCamera->cullingMask |= Layers::Mask(Layers::MapMarks);
    overlay.cone = &Mark(root, "MapViewCone", TrainingMapOverlay::CONE_COLOUR, {1, 1, 1});
    // One mesh serves all four rings. An inner radius of 0.85 leaves a band 15% of the radius
    // wide, whatever the scale.
    const auto ring = Annulus(0.85f);
    for (int k = 0; k < 4; ++k) {
        GameObject& r = Mark(root, "MapNoiseReach", {1, 0.75f, 0.2f, 1}, {1, 1, 1});
        r.GetComponent<platform::MeshRenderer>()->mesh = ring;
        r.SetActive(false);
        overlay.rings.push_back(&r);
    }
    // The trail is a fixed pool of 20 flat dots, made up front and inactive like the rings, so
    // none shows until it is activated.
    for (int k = 0; k < 20; ++k) {
        GameObject& dot = Mark(root, "MapTrail", {0.55f, 0.1f, 0.1f, 1}, {0.15f, 0.01f, 0.15f});
        dot.SetActive(false);
        overlay.trail.push_back(&dot);
    }
    overlay.destination = &Mark(root, "MapDestination", {1, 1, 1, 1}, {0.3f, 0.01f, 0.3f});
}

namespace {

void AddFlash(platform::Scene& scene, hunter::Crone_AI* crone) {
    GameObject& canvas = W::Canvas("TrainingFlashCanvas", 46);  // over the caption, under the day's screens
    GameObject& white = W::Group(canvas, "TrainingFlash");
    auto& image = white.AddComponent<platform::Image>();
    image.color = platform::Color::white();
    // As a raycast target the image would catch clicks and touches meant for the UI beneath it.
    image.raycastTarget = false;
    white.SetActive(false);
    // TrainingMode sits on its own object rather than on the flash group, which starts inactive
    // and would keep the component inactive too.
    auto& mode = scene.CreateObject("TrainingMode").AddComponent<TrainingMode>();
    mode.crone = crone;
    mode.flash = &image;
}

// A name matches exactly, or by its ending when it starts with '*': "*HideButton" finds
// "BedHideButton" and also plain "HideButton". Names must not be empty, because front() reads the
// first character. An object that fits two names is listed twice, which makes no difference to
// AnyShown.
std::vector<GameObject*> Named(const platform::Scene& scene, const std::vector<std::string>& names) {
    std::vector<GameObject*> found;
    for (GameObject* o : scene.AllObjects())
        for (const std::string& name : names)
            if (o->name() == name || (name.front() == '*' && o->name().ends_with(name.substr(1)))) found.push_back(o);
    return found;
}

// The returned condition owns its list, so it can outlive this call. Objects may be destroyed in
// the meantime, hence the Alive test before each is read. Checking the hierarchy means a prompt
// under a hidden parent does not count as shown, and an empty list is never due.
auto AnyShown(std::vector<GameObject*> objects) {
    return [objects = std::move(objects)] {
        for (const GameObject* o : objects)
            if (platform::Alive(o) && o->activeInHierarchy()) return true;
        return false;
    };
}

void AddTutorial(platform::Scene& scene, hunter::Crone_AI* crone, GameObject& body, bool touch) {
    GameObject& canvas = W::Canvas("TrainingTutorialCanvas", 30);
    GameObject& panel = W::Panel(canvas, "TrainingLesson", {0.5f, 0.62f}, {1000, 60});  // under the minimap
    platform::Text& line = W::Label(panel, "TrainingLessonText", {}, 22, {0.5f, 0.5f}, {980, 56});
    auto& tutorial = canvas.AddComponent<TrainingTutorial>();
    tutorial.panel = &panel;
    tutorial.line = &line;

    auto* movement = body.GetComponent<player::PlayerMovement>();
    tutorial.playerControl = movement;
    auto* items = body.GetComponent<items::ItemPickupSystem>();
    auto* traps = scene.FindObjectOfType<player::BearTrapManager>(true);
    // Chooses the wording for the input in use, keys or touch; the condition beside it is the same
    // for both.
    auto pick = [touch](const char* keys, const char* fingers) { return std::string(touch ? fingers : keys); };
    const std::string close = touch ? "（点这里关闭 · tap to close）" : "（Tab 关闭 · Tab closes）";
    // Appends the closing hint to every lesson. This helper captures by reference because it is
    // used only inside this function, while the conditions it stores are kept by the tutorial and
    // so capture their pointers by value.
    auto lesson = [&](std::string text, std::function<bool()> due) {
        tutorial.lessons.push_back({std::move(text) + close, std::move(due)});
    };
    lesson(pick("WASD 走动，鼠标看四周 · WASD walks, the mouse looks around",
                "左边的摇杆走动，在右边拖动看四周 · The left stick walks, a drag on the right looks around"),
           [] { return true; });
    // Keyboard prompts and touch buttons share one list. A name with no object in the scene adds
    // nothing, so the list needs no split by input.
    lesson(pick("E 拾取或使用你对着的东西 · E picks up or uses what you face",
                "“拾取”和“使用”按钮拿起或使用你对着的东西 · The pick-up and use buttons take or use what you face"),
           AnyShown(Named(scene, {"PickupPromptE", "UsePromptE", "DoorPromptE", "PickupButton", "UseButton", "DoorButton"})));
    lesson(pick("空格 放下手里的东西，一次只能拿一件 · Space drops what you hold; you carry one thing at a time",
                "放下按钮放下手里的东西，一次只能拿一件 · The drop button puts down what you hold; one thing at a time"),
           [items] { return platform::Alive(items) && items->isHoldingItem; });
    // Either chase state makes this due, whether she follows a sound or the player.
    lesson(pick("她听见或看见你了！C 蹲下 · She has heard or seen you! C crouches",
                "她听见或看见你了！蹲下按钮让你蹲下 · She has heard or seen you! The crouch button crouches"),
           [crone] {
               return platform::Alive(crone) && (crone->currentState == hunter::AIState::ChasingSound ||
                                                 crone->currentState == hunter::AIState::ChasingPlayer);
           });
    lesson(pick("R 躲到床下，再按 R 出来 · R hides under the bed, R again comes out",
                "躲藏按钮让你躲到床下，再按一次出来 · The hide button takes you under the bed and out again"),
           AnyShown(Named(scene, {"*HideButton"})));
    lesson(pick("F 挣脱捕兽夹 · F frees your leg from the trap",
                "挣脱按钮让你挣脱捕兽夹 · The release button frees your leg from the trap"),
           [traps] { return platform::Alive(traps) && traps->isPlayerTrapped; });
    lesson(pick("被她抓到了，训练里不算。Esc 暂停，在那里回放她怎样找到你 · Caught, but training does not count it. "
                "Esc pauses; replay there how she found you",
                "被她抓到了，训练里不算。设置按钮暂停，在那里回放她怎样找到你 · Caught, but training does not count it. "
                "The settings button pauses; replay there how she found you"),
           [crone] { return platform::Alive(crone) && crone->captureCount > 0; });
}

}  // namespace

void AddHouseTraining(platform::Scene& scene, hunter::Crone_AI* crone, GameObject& playerBody, bool touch) {
    if (!TrainingMode::Stored()) return;
    AddFlash(scene, crone);
    // Without a map camera the marks are still built, and the overlay receives a null camera.
    GameObject* mapEye = scene.Find("MiniMapCamera");
    AddTrainingMapMarks(scene, crone, mapEye ? mapEye->GetComponent<platform::Camera>() : nullptr);
    AddTutorial(scene, crone, playerBody, touch);
}

}  // namespace scenes

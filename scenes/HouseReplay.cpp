/*
 * Assembles the capture replay: a recorder of Crone, the player, the doors and the loose props, a
 * split-screen view with ghosts and a timeline, and the buttons that offer it. AddHouseReplay
 * builds them in that order, because the view holds the recorder and both offers hold the view's
 * CaptureReplay. The scene is searched once for doors, props and both panels, so whatever is added
 * later is neither recorded nor given a button. The view, its cameras, ghosts and noise marks all
 * start inactive, so nothing shows over the game until they are switched on.
 */
#include "scenes/HouseReplay.h"

#include "content/meshes/CroneModel.h"
#include "content/meshes/Meshes.h"
#include "content/meshes/Models.h"
#include "hunter/Crone_AI.h"
#include "items/DoorController.h"
#include "menus/MenuNavigation.h"
#include "menus/SettingsManager.h"
#include "menus/SettingsPages.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/CaptureRecorder.h"
#include "scenes/CaptureReplay.h"
#include "scenes/Layers.h"
#include "scenes/MenuWidgets.h"
#include "scenes/ReplayOffer.h"
#include "scenes/SettingsPanel.h"

namespace scenes {

namespace {

using platform::GameObject;
using platform::Vector2;
using W = MenuWidgets;

// In canvas units. The bar, the capture mark and the replay all take it from here, so a change
// keeps them in step.
constexpr float kBarWidth = 800;

// `x` is the left edge of a viewport half the screen wide: 0 gives the left half, 0.5 the right.
platform::Camera& ReplayCamera(platform::Scene& s, const char* name, float x) {
    GameObject& o = s.CreateObject(name);
    auto& camera = o.AddComponent<platform::Camera>();
    camera.depth = 3;  // over the player's, the wake-up's and the game-over cinematic's
    camera.rect = {x, 0, 0.5f, 1};
    camera.fieldOfView = 60;
    camera.cullingMask = ~Layers::Mask(Layers::UI);
    o.SetActive(false);
    return camera;
}

// Anchored to the middle of the bar, so positions along it run from minus half its width to plus
// half: -400 to 400 for a bar of 800. The rect is returned for the caller to move.
platform::RectTransform& Mark(GameObject& bar, const char* name, platform::Color color, Vector2 size) {
    GameObject& o = GameObject::Create(name, &bar.transform());
    o.SetLayer(Layers::UI);
    auto& rect = o.AddComponent<platform::RectTransform>();
    rect.SetFixed({0.5f, 0.5f}, size);
    auto& image = o.AddComponent<platform::Image>();
    image.color = color;
    image.raycastTarget = false;
    return rect;
}

GameObject& GhostPlayer(platform::Scene& s) {
    GameObject& o = s.CreateObject("ReplayPlayer");
    const platform::Material look{.color = {0.3f, 0.5f, 0.8f, 1}, .emission = {0.15f, 0.3f, 0.6f, 1}};
    // Centred at half its height of 1.7, so the object's own position is at the feet.
    content::Models::Part(o, "Body", content::Meshes::Capsule(), {0, 0.85f, 0}, {0.5f, 1.7f, 0.5f}, look);
    o.SetActive(false);
    return o;
}

GameObject& NoiseMark(platform::Scene& s) {
    GameObject& o = s.CreateObject("ReplayNoise");
    // Black takes almost no light from the room, so the amber glow looks the same in dark and lit
    // places.
    const platform::Material look{.color = platform::Color::black(), .roughness = 1, .emission = {1, 0.7f, 0.2f, 1}};
    o.AddComponent<platform::MeshRenderer>(content::Meshes::Cylinder(), look);
    o.SetActive(false);
    return o;
}

GameObject& GhostCrone(platform::Scene& s) {
    GameObject& o = s.CreateObject("ReplayCrone");
    content::CroneModel::Build(&o.transform());
    o.SetActive(false);
    return o;
}

// Everything on the canvas hangs under one view object, so a single switch shows or hides it.
// Crone may be null; the replay then gets no model of hers.
CaptureReplay& ReplayView(platform::Scene& s, CaptureRecorder& recorder, hunter::Crone_AI* crone) {
    GameObject& canvas = W::Canvas("CaptureReplayCanvas", 80);
    GameObject& view = W::Group(canvas, "CaptureReplayView");
    W::Label(view, "ReplayTitle", {"她怎样找到你", "How she found you"}, 30, {0.5f, 1}, {900, 44}, {0, -30});
    platform::Text& cause = W::Label(view, "ReplayCause", {}, 24, {0.5f, 1}, {1200, 40}, {0, -70});
    // Anchors at a quarter and three quarters of the width centre each caption over its camera's
    // half.
    W::Label(view, "ReplayAbove", {"从上方", "From above"}, 20, {0.25f, 1}, {400, 30}, {0, -105});
    W::Label(view, "ReplayEyes", {"她的眼睛", "Her eyes"}, 20, {0.75f, 1}, {400, 30}, {0, -105});
    GameObject& strip = W::Panel(view, "ReplayStrip", {0.5f, 0}, {1280, 130}, {0, 65});
    strip.GetComponent<platform::Image>()->raycastTarget = false;  // only its close button takes a press
    platform::Text& state = W::Label(strip, "ReplayState", {}, 22, {0.5f, 1}, {800, 30}, {0, -20});
    GameObject& bar = W::Panel(strip, "ReplayBar", {0.5f, 0.5f}, {kBarWidth, 8}, {0, 0});
    platform::RectTransform& causeMark = Mark(bar, "ReplayCauseMark", {0.85f, 0.2f, 0.15f, 1}, {6, 26});
    // The moment of capture is the right end of the bar, 800 / 2 = 400 from its middle. It never
    // moves, so unlike the other two marks it is not handed to the replay.
    Mark(bar, "ReplayCaptureMark", {0.95f, 0.95f, 0.95f, 1}, {6, 26}).anchoredPosition = {kBarWidth / 2, 0};
    platform::RectTransform& playhead = Mark(bar, "ReplayPlayhead", {0.95f, 0.75f, 0.3f, 1}, {4, 18});
    // In the top left corner, clear of where the thumbs' controls sit.
    auto& close = W::Button(view, "ReplayClose", {"关闭", "Close"}, {0, -30}, 200);
    auto* closeRect = close.gameObject().GetComponent<platform::RectTransform>();
    // Both anchors move to the corner together, so the button keeps its size and the position
    // below counts from there: 120 right, 30 down.
    closeRect->anchorMin = closeRect->anchorMax = {0, 1};
    closeRect->anchoredPosition = {120, -30};
    auto& keys = view.AddComponent<menus::MenuNavigation>();
    keys.items = {&close};
    keys.focusMark = &W::FocusMark(view);
    view.SetActive(false);

    // On an object of its own, not on the view, so that switching the view off leaves the
    // component active.
    auto& replay = s.CreateObject("CaptureReplay").AddComponent<CaptureReplay>();
    replay.recorder = &recorder;
    replay.view = &view;
    replay.ghostCrone = &GhostCrone(s);
    replay.ghostPlayer = &GhostPlayer(s);
    if (crone && crone->enemyModel) replay.croneModel = &crone->enemyModel->gameObject();
    replay.aboveCamera = &ReplayCamera(s, "ReplayAboveCamera", 0);
    replay.eyeCamera = &ReplayCamera(s, "ReplayEyeCamera", 0.5f);
    replay.causeText = &cause;
    replay.stateText = &state;
    replay.playhead = &playhead;
    replay.causeMark = &causeMark;
    for (int i = 0; i < 4; ++i) replay.noiseMarks.push_back(&NoiseMark(s));
    replay.barWidth = kBarWidth;
    // The lambda holds the replay by reference, so the component must live as long as the button
    // can be pressed.
    close.onClick.Subscribe(&replay, [&replay] { replay.Close(); });
    return replay;
}

platform::Button& ReplayButton(GameObject& panel, Vector2 position, float width) {
    return W::Button(panel, "ReplayButton", {"回放：她怎样找到你", "How she found you"}, position, width);
}

// On the pause panel's first page, under its look speed and music.
void OfferOnPausePanel(platform::Scene& s, CaptureReplay& replay) {
    // Inactive objects are searched too, since the panel may be closed while the house is built.
    // If any link down to the first page is missing, the pause panel simply gets no button.
    auto* settings = s.FindObjectOfType<menus::SettingsManager>(true);
    if (!settings || !settings->settingsPanel) return;
    auto* pages = settings->settingsPanel->GetComponent<menus::SettingsPages>();
    if (!pages || pages->pages.empty() || !pages->pages[0].root) return;
    menus::SettingsPages::Page& page = pages->pages[0];
    platform::Button& button = ReplayButton(*page.root, SettingsPage::Row(2), 520);
    // The button joins the page's own items instead of getting a separate navigation, as the
    // game-over one does.
    page.items.push_back(&button);
    auto& offer = s.CreateObject("PauseReplayOffer").AddComponent<ReplayOffer>();
    offer.button = &button;
    offer.replay = &replay;
    offer.panel = settings->settingsPanel;
    offer.restingMeanwhile = settings;
}

// On the game-over title: the clock stops while it plays, so the title waits for it.
void OfferOnGameOver(platform::Scene& s, CaptureReplay& replay) {
    platform::Transform* title = nullptr;
    if (GameObject* panel = s.Find("GameOverPanel")) title = panel->transform().Find("GameOverTitle");
    if (!title) return;
    // A child of the title, so the button, its key navigation and its focus mark come and go with
    // it.
    GameObject& holder = W::Group(title->gameObject(), "GameOverReplay");
    // High on the title, where a phone held upright still has room for it and no thumb control sits.
    platform::Button& button = ReplayButton(holder, {0, -200}, 300);
    auto& keys = holder.AddComponent<menus::MenuNavigation>();
    keys.items = {&button};
    keys.focusMark = &W::FocusMark(holder);
    auto& offer = s.CreateObject("GameOverReplayOffer").AddComponent<ReplayOffer>();
    offer.button = &button;
    offer.replay = &replay;
    offer.panel = &title->gameObject();
    offer.stopsTime = true;
}

}  // namespace

void AddHouseReplay(platform::Scene& scene, hunter::Crone_AI* crone, GameObject& playerBody) {
    auto& recorder = scene.CreateObject("CaptureRecorder").AddComponent<CaptureRecorder>();
    recorder.crone = crone;
    recorder.player = &playerBody.transform();
    for (items::DoorController* door : scene.FindObjectsOfType<items::DoorController>(true))
        recorder.doors.push_back(&door->transform());
    // Both tests must hold: vases, shelf figures, plaster bits and loose boxes have the layer and
    // a body, while furniture has neither.
    for (GameObject* o : scene.AllObjects())
        if (o->layer() == Layers::Props && o->GetComponent<platform::Rigidbody>()) recorder.props.push_back(&o->transform());

    CaptureReplay& replay = ReplayView(scene, recorder, crone);
    OfferOnPausePanel(scene, replay);
    OfferOnGameOver(scene, replay);
}

}  // namespace scenes

/*
 * Builds the menu scene in one pass: the room and Crone, the music, the front with its buttons,
 * the settings panel, and last the behaviours that join them. The widgets are made first because
 * the behaviours on the "Main Menu" object are wired by plain pointers to them. Choices made in
 * the settings reach the scene through those behaviours, each holding a toggle and the object it
 * governs. Three buttons lead into the game, and each sets the training choice before it starts
 * anything.
 */
#include "scenes/MainMenu.h"

#include <string>
#include <vector>

#include "content/clips/CroneClips.h"
#include "content/meshes/CroneModel.h"
#include "content/meshes/Meshes.h"
#include "content/meshes/Models.h"
#include "content/textures/Textures.h"
#include "menus/AttractMode.h"
#include "menus/CroneShowUIController.h"
#include "menus/CursorManager.h"
#include "menus/MainMenuController.h"
#include "menus/MainMenuMusicController.h"
#include "menus/MainMenuOutlineToggle.h"
#include "menus/MainMenuVisibilityController.h"
#include "menus/MenuNavigation.h"
#include "menus/MusicToggleController.h"
#include "menus/OutlineControl.h"
#include "menus/PhotosensitivityNotice.h"
#include "menus/SeedInputManager.h"
#include "menus/UIManager.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Application.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scenes/Layers.h"
#include "scenes/MenuChoicesPage.h"
#include "scenes/MenuMusic.h"
#include "scenes/MenuWidgets.h"
#include "scenes/OpeningFade.h"
#include "scenes/SettingsPanel.h"
#include "scenes/TrainingMode.h"

namespace scenes {

using platform::GameObject;
using platform::Vector3;
using W = MenuWidgets;

namespace {

// Both pieces get the same volume, so changing from one to the other does not change the loudness
// asked for.
constexpr float kMusicVolume = 0.6f;

// The position is set in world space, which matches the room's own space because the room stays at
// the origin. The floor's centre at y -0.05 and height of 0.1 bring its top to y 0, where the
// chair, the lamp and Crone stand.
void Slab(GameObject& room, const std::string& name, Vector3 centre, Vector3 size, const platform::Material& look) {
    GameObject& o = GameObject::Create(name, &room.transform());
    o.SetLayer(Layers::House);
    o.transform().SetPosition(centre);
    o.transform().SetLocalScale(size);
    o.AddComponent<platform::MeshRenderer>(content::Meshes::Box(), look);
}

// A bare room the camera looks into from its open side; the lamp leaves most of it dark.
void Room() {
    // Ambient light and fog are static settings, not part of the room object: removing the room
    // would leave them as they are. The fog runs from 2 to 12, and the back wall, about 7.5 from
    // the eye, stands a little over half way through it.
    platform::RenderSettings::ambientLight = {0.03f, 0.03f, 0.04f, 1};
    platform::RenderSettings::fog = true;
    platform::RenderSettings::fogColor = {0.01f, 0.01f, 0.015f, 1};
    platform::RenderSettings::fogStartDistance = 2;
    platform::RenderSettings::fogEndDistance = 12;
    GameObject& room = GameObject::Create("Menu Room");
    const platform::Material floor{.color = {0.5f, 0.4f, 0.32f, 1}, .texture = content::Textures::WoodPlanksTexture(),
                                   .textureScale = {3, 3}, .roughness = 0.6f};
    const platform::Material wall{.color = {0.55f, 0.52f, 0.46f, 1}, .texture = content::Textures::WallpaperTexture(),
                                  .textureScale = {3, 1.5f}, .roughness = 0.9f};
    // The floor and side walls are 9 long about z 4, so they run from -0.5 to 8.5. The eye at z 0
    // is therefore just inside them, and their near ends stay out of view behind it.
    Slab(room, "Floor", {0, -0.05f, 4}, {7, 0.1f, 9}, floor);
    Slab(room, "Back Wall", {0, 1.5f, 7.5f}, {7, 3, 0.1f}, wall);
    Slab(room, "Left Wall", {-3.5f, 1.5f, 4}, {0.1f, 3, 9}, wall);
    Slab(room, "Right Wall", {3.5f, 1.5f, 4}, {0.1f, 3, 9}, wall);
    const platform::Material wood{.color = {0.4f, 0.27f, 0.18f, 1}, .texture = content::Textures::WoodPlanksTexture(),
                                  .roughness = 0.6f};
    content::Models::Chair(&room.transform(), {-1.8f, 0, 6.4f}, wood);
    content::Models::Lamp(&room.transform(), {2.4f, 0, 6.6f}, 5);

    GameObject& eye = GameObject::Create("Main Camera");
    eye.SetTag("MainCamera");
    eye.transform().SetPosition({0, 1.55f, 0});
    eye.transform().SetEulerAngles({4, 0, 0});
    eye.AddComponent<platform::Camera>().fieldOfView = 55;
}

// Crone stands by the back wall, to the right of the menu, breathing; a cold light from above finds her face.
GameObject& Crone() {
    GameObject& crone = GameObject::Create("Menu Crone");
    crone.transform().SetPosition({1.2f, 0, 5.2f});
    // A turn of 180 would face her straight down the room. The camera lies at about 193 from where
    // she stands, so 200 has her looking almost at it, a little towards the menu's side.
    crone.transform().SetEulerAngles({0, 200, 0});
    GameObject& model = content::CroneModel::Build(&crone.transform());
    auto& animation = model.AddComponent<platform::Animation>();
    // The default clip is taken from the state AddClip returns, so it is the one registered with
    // this component.
    animation.clip = &animation.AddClip(content::CroneClips::Idle()).clip();
    GameObject& light = GameObject::Create("Crone Light", &crone.transform());
    // The place is in her own space: 1 in front of her and 2.8 up, whichever way she is turned. As
    // her child, the light also goes out when the menu hides her.
    light.transform().SetLocalPosition({0.3f, 2.8f, 1});
    auto& l = light.AddComponent<platform::Light>();
    l.color = {0.6f, 0.7f, 0.9f, 1};
    l.intensity = 1.6f;
    l.range = 4;
    return crone;
}

// Over the whole menu until it has been read once: flashes in a horror game can hurt.
void PhotosensitivityNotice(GameObject& logic, GameObject& front) {
    // Order 90 draws this canvas over the menu's, which has order 0.
    GameObject& canvas = W::Canvas("Notice Canvas", 90);
    GameObject& notice = W::Panel(canvas, "Photosensitivity Notice", {0.5f, 0.5f}, {760, 400});
    W::Label(notice, "Notice Title", {"光敏性癫痫警告", "Photosensitivity warning"}, 32, {0.5f, 1}, {700, 50}, {0, -45});
    W::Label(notice, "Notice Text",
             {"极少数人在看到闪光或某些图案时可能会癫痫发作，即使从未发作过。本游戏含有闪烁的画面。"
              "如在游玩时感到头晕、视觉异常或抽搐，请立即停止并就医。设置的「舒适」页可开启「减少闪烁」。",
              "A very small number of people may have a seizure when they see flashing lights or patterns, even "
              "with no history of epilepsy. This game has flashing images. If you feel dizzy, see strangely or "
              "twitch while playing, stop at once and see a doctor. \"Reduce flashing\" is on the Comfort page "
              "of the settings."},
             20, {0.5f, 1}, {700, 230}, {0, -200});
    // Measured from the top of a panel 400 high, -350 puts the button's centre 50 above the lower
    // edge.
    auto& ok = W::Button(notice, "Notice OK", {"我知道了", "I understand"}, {0, -350}, 260);
    // A list of one item lets the notice be answered by the same key navigation as the menu.
    auto& keys = notice.AddComponent<menus::MenuNavigation>();
    keys.items = {&ok};
    keys.focusMark = &W::FocusMark(notice);
    // The behaviour lives on the logic object, not on the notice, so it does not go inactive
    // together with the panel it controls.
    auto& behaviour = logic.AddComponent<menus::PhotosensitivityNotice>();
    behaviour.notice = &notice;
    behaviour.okButton = &ok;
    behaviour.menu = &front;
}


}  // namespace

// The order follows the pointers: the pieces of the scene come first, then the widgets, then the
// behaviours that need both. The local references stay good after the return because they point to
// objects in the scene; the click handlers rely on that.
void MainMenu::Build(platform::Scene& scene) {
    Room();
    AddOpeningFade(scene);
    GameObject& menuCrone = Crone();

    // The two pieces hang under one parent so that two switches can work at different levels. The
    // music toggle is given the parent, the choice of piece the two children, and neither has to
    // touch the other's object.
    GameObject& music = scene.CreateObject("Menu Music");
    GameObject& original = AddMenuMusicPiece(music, "Original Music", "menu_music_original", kMusicVolume);
    GameObject& horror = AddMenuMusicPiece(music, "Horror Music", "menu_music_horror", kMusicVolume);

    GameObject& canvas = W::Canvas("Menu Canvas", 0);
    // The title goes with the buttons: the settings panel takes the middle of the screen.
    GameObject& front = W::Group(canvas, "Front");
    W::Label(front, "Title", {"老妪之屋", "CRONEHOUSE"}, 72, {0.25f, 1}, {560, 90}, {0, -110});
    W::Label(front, "Subtitle", {"CRONEHOUSE", "THE CRONE'S HOUSE"}, 30, {0.25f, 1}, {560, 40}, {0, -175});
    // Around the middle of the screen this panel spans from 60 above to 210 below. The training
    // panel further down spans 220 to 290 below, which leaves a gap of 10 between the two boxes.
    GameObject& buttons = W::Panel(front, "Main Panel", {0.25f, 0.5f}, {400, 270}, {0, -75});
    auto& start = W::Button(buttons, "Start", {"开始游戏", "Start"}, W::Row(0, 50));
    auto& quickStart = W::Button(buttons, "Quick Start", {"直接开始", "Quick start"}, W::Row(1, 50));
    auto& openSettings = W::Button(buttons, "Settings", {"设置", "Settings"}, W::Row(2, 50));
    auto& quit = W::Button(buttons, "Quit", {"退出", "Quit"}, W::Row(3, 50));
    // Under the others, in a box of its own: the house with Crone's senses shown and no day lost.
    GameObject& practice = W::Panel(front, "Training Panel", {0.25f, 0.5f}, {400, 70}, {0, -255});
    auto& training = W::Button(practice, "Training", {"训练模式", "Training"}, W::Row(0, 35));

    // The pages and the back button are added before Finish, which is given the button. `choices`
    // keeps pointers to the widgets of the first page for the wiring below.
    SettingsPanel panel(canvas, "Settings Panel", {});
    const MenuChoicesPage choices = MenuChoicesPage::Build(panel.AddPage("Choices", {"游戏", "Game"}));
    AddCommonSettingsPages(panel);
    auto& back = panel.AddButton("Back", {"返回", "Back"}, 0);
    panel.Finish(&back);
    GameObject& settings = panel.panel();

    // An object outside the canvas carries the behaviours, so hiding the front or the settings
    // does not stop them.
    GameObject& logic = scene.CreateObject("Main Menu");
    auto& controller = logic.AddComponent<menus::MainMenuController>();
    controller.spawnPointDropdown = choices.presets;
    auto& seedManager = logic.AddComponent<menus::SeedInputManager>();
    seedManager.seedInputField = choices.seed;
    auto& musicSwitch = logic.AddComponent<menus::MusicToggleController>();
    musicSwitch.musicToggle = choices.music;
    musicSwitch.musicObject = &music;
    auto& musicChoice = logic.AddComponent<menus::MainMenuMusicController>();
    musicChoice.musicToggle = choices.originalMusic;
    musicChoice.originalMusicObject = &original;
    musicChoice.horrorMusicObject = &horror;
    auto& croneSwitch = logic.AddComponent<menus::CroneShowUIController>();
    croneSwitch.croneToggle = choices.crone;
    croneSwitch.croneInMainMenu = &menuCrone;
    logic.AddComponent<menus::MainMenuVisibilityController>().objectToggles = choices.objects;
    logic.AddComponent<menus::MainMenuOutlineToggle>().outlineToggle = choices.outlines;
    logic.AddComponent<menus::OutlineControl>();
    // Whatever the last scene did with the pointer and the clock, a menu needs the one free and the other running.
    logic.AddComponent<menus::CursorManager>();
    logic.AddComponent<menus::AttractMode>();
    // The front and the settings are given as whole objects, so showing or hiding one takes its
    // title, buttons and key navigation along.
    auto& panels = logic.AddComponent<menus::UIManager>();
    panels.mainMenuPanel = &front;
    panels.settingsPanel = &settings;
    panels.settingsButton = &openSettings;
    panels.backButton = &back;
    PhotosensitivityNotice(logic, front);

    // The full start keeps the seed and with it every choice on disk; the quick one leaves the preset's
    // write for the store's next save.
    start.onClick.Subscribe(&seedManager, [&seedManager] {
        // The choice is written on each way into the game, and before the start call. Without the
        // `false` here, training chosen earlier could carry over into a normal game.
        TrainingMode::Choose(false);
        seedManager.OnStartGameButton();
    });
    // This start goes straight to the controller and does not pass through the seed manager. The
    // handler captures the controller by reference, so it must not be called once that component
    // is gone.
    quickStart.onClick.Subscribe(&controller, [&controller] {
        TrainingMode::Choose(false);
        controller.StartGame();
    });
    training.onClick.Subscribe(&controller, [&controller] {
        TrainingMode::Choose(true);
        controller.StartGame();
    });
    quit.onClick.Subscribe(&quit, [] { platform::Application::Quit(); });

    auto& mainKeys = buttons.AddComponent<menus::MenuNavigation>();
    // The items are listed from top to bottom as they appear. Training belongs to the list
    // although it stands in another panel, so the keys can reach it too.
    mainKeys.items = {&start, &quickStart, &openSettings, &quit, &training};
    mainKeys.focusMark = &W::FocusMark(buttons);
    // The settings are hidden last, once their pages are built and wired.
    settings.SetActive(false);
}

}  // namespace scenes

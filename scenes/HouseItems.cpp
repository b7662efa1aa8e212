/*
 * Builds the things the player can pick up, lays them about the house and wires up the system that
 * takes and drops them. The table kItems drives it: a row's index is shared by the drop templates,
 * the layouts, the lists in itemSets and the tag mappings, so all of these must keep one order.
 * AddHouseItems first instantiates the layouts from the templates. Then, if there is a player, it
 * makes the hand objects with their labels and mappings, after them the shadow that reads those
 * hand objects, and last the icon, buttons and prompts.
 */
#include "scenes/HouseItems.h"

#include <string>
#include <vector>

#include "content/meshes/Meshes.h"
#include "content/meshes/Models.h"
#include "content/sounds/Sounds.h"
#include "content/textures/Textures.h"
#include "items/ItemPickupSystem.h"
#include "noise/NewDecorationScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/HeldItemShadow.h"
#include "scenes/HouseCabinets.h"
#include "scenes/HouseControlPictures.h"
#include "scenes/HouseLayout.h"
#include "scenes/HouseTouchLayout.h"
#include "scenes/Layers.h"

namespace scenes {

namespace {

using platform::GameObject;
using platform::Material;
using platform::Vector2;
using platform::Vector3;
using content::Meshes;
using content::Models;

// Models lie flat with their length along +Z and their underside on y = 0.
using ModelFn = void (*)(GameObject&);

// An old warded key: a ring bow, a round shank with a collar, and a bit cut with wards at the tip.
void Key(GameObject& o, const Material& metal, float size) {
    // Both places and sizes are multiplied by size, so a key grows about its origin and keeps its
    // proportions. The origin lies on the shank, with the bow behind it and the bit ahead.
    Models::Part(o, "Bow", Meshes::Torus(), Vector3{0, 0.006f, -0.05f} * size, Vector3{0.05f, 0.05f, 0.05f} * size, metal);
    GameObject& shank = Models::Part(o, "Shaft", Meshes::Cylinder(), Vector3{0, 0.006f, 0.012f} * size,
                                     Vector3{0.01f, 0.04f, 0.01f} * size, metal);
    // The cylinder stands along Y, so a quarter turn about X lays it down along the key's length.
    shank.transform().SetLocalEulerAngles({90, 0, 0});
    GameObject& collar = Models::Part(o, "Collar", Meshes::Cylinder(), Vector3{0, 0.006f, -0.022f} * size,
                                      Vector3{0.016f, 0.004f, 0.016f} * size, metal);
    collar.transform().SetLocalEulerAngles({90, 0, 0});
    Models::Part(o, "Bit", Meshes::Box(), Vector3{0.013f, 0.006f, 0.043f} * size, Vector3{0.018f, 0.004f, 0.018f} * size,
                 metal);
    // Two teeth, each 0.005 long, with a gap of 0.007 between them. They reach x 0.027 where the
    // bit ends at 0.022, and so give the key its notched edge.
    for (float z : {0.037f, 0.049f})
        Models::Part(o, "Ward", Meshes::Box(), Vector3{0.024f, 0.006f, z} * size, Vector3{0.006f, 0.004f, 0.005f} * size,
                     metal);
}

const Material kIron{.color = {0.28f, 0.28f, 0.3f, 1}, .roughness = 0.5f};
const Material kCopper{.color = {0.62f, 0.36f, 0.2f, 1}, .roughness = 0.35f};
const Material kSilver{.color = {0.78f, 0.78f, 0.8f, 1}, .roughness = 0.25f};
const Material kBrass{.color = {0.78f, 0.62f, 0.26f, 1}, .roughness = 0.3f};
const Material kBlueSteel{.color = {0.42f, 0.48f, 0.6f, 1}, .roughness = 0.3f};
const Material kGold{.color = {0.85f, 0.7f, 0.2f, 1}, .roughness = 0.25f};
const Material kRedCloth{.color = {0.6f, 0.08f, 0.06f, 1}, .roughness = 0.9f};
const Material kPaper{.color = {0.88f, 0.84f, 0.72f, 1}, .roughness = 0.95f};
const Material kInk{.color = {0.08f, 0.06f, 0.05f, 1}, .roughness = 0.9f};
const Material kHandleWood{.color = {0.42f, 0.26f, 0.14f, 1}, .roughness = 0.8f};
const Material kToolSteel{.color = {0.5f, 0.5f, 0.52f, 1}, .roughness = 0.35f};
const Material kRedGrip{.color = {0.7f, 0.1f, 0.08f, 1}, .roughness = 0.6f};
const Material kBlueGrip{.color = {0.1f, 0.25f, 0.65f, 1}, .roughness = 0.6f};
const Material kYellowGrip{.color = {0.85f, 0.7f, 0.1f, 1}, .roughness = 0.6f};

// A ModelFn takes nothing but the object, so these small functions fix the metal and the size that
// tell one key from another. The collider's size stands apart in kItems and has to be changed
// along with the scale here.
void CellarKey(GameObject& o) { Key(o, kIron, 1.2f); }
void StoreroomKey(GameObject& o) { Key(o, kCopper, 1.0f); }
void PadlockKey(GameObject& o) { Key(o, kSilver, 0.7f); }
void DoorKey(GameObject& o) { Key(o, kBrass, 1.5f); }
void SafeKey(GameObject& o) { Key(o, kBlueSteel, 0.9f); }
void CabinetKey(GameObject& o) {
    Key(o, kGold, 0.8f);
    // These numbers are final: the tag does not take the 0.8 that shrinks the key itself.
    Models::Part(o, "Tag", Meshes::Box(), {0, 0.004f, -0.075f}, {0.03f, 0.004f, 0.04f}, kRedCloth);
}

// Three digits scrawled on a torn sheet.
void CodePaper(GameObject& o) {
    // The sheet's top is at 0.004 and the ink spans 0.004 to 0.005, so the marks lie on the paper.
    // They are plain boxes and do not show which digits the code has.
    Models::Part(o, "Sheet", Meshes::Box(), {0, 0.002f, 0}, {0.15f, 0.004f, 0.21f}, kPaper);
    for (int i = 0; i < 3; ++i)
        Models::Part(o, "Digit" + std::to_string(i + 1), Meshes::Box(), {-0.04f + 0.04f * static_cast<float>(i), 0.0045f, 0.03f},
                     {0.018f, 0.001f, 0.032f}, kInk);
}

void Hammer(GameObject& o) {
    Models::Part(o, "Handle", Meshes::Box(), {0, 0.02f, -0.02f}, {0.035f, 0.03f, 0.3f}, kHandleWood);
    Models::Part(o, "Head", Meshes::Box(), {0, 0.025f, 0.14f}, {0.13f, 0.045f, 0.045f}, kToolSteel);
}

void Pliers(GameObject& o, const Material& grip) {
    for (float side : {-1.0f, 1.0f}) {
        GameObject& handle = Models::Part(o, side < 0 ? "GripLeft" : "GripRight", Meshes::Box(),
                                          {0.022f * side, 0.01f, -0.05f}, {0.018f, 0.018f, 0.13f}, grip);
        // The turn goes against the side, so the grips close in towards the pivot and spread apart
        // at the back.
        handle.transform().SetLocalEulerAngles({0, -9 * side, 0});
    }
    Models::Part(o, "Pivot", Meshes::Cylinder(), {0, 0.012f, 0.02f}, {0.03f, 0.012f, 0.03f}, kToolSteel);
    Models::Part(o, "Jaws", Meshes::Box(), {0, 0.01f, 0.06f}, {0.026f, 0.018f, 0.07f}, kToolSteel);
}
void Pliers1(GameObject& o) { Pliers(o, kRedGrip); }
void Pliers2(GameObject& o) { Pliers(o, kBlueGrip); }

void Screwdriver(GameObject& o) {
    GameObject& grip = Models::Part(o, "Grip", Meshes::Cylinder(), {0, 0.016f, -0.05f}, {0.032f, 0.05f, 0.032f}, kYellowGrip);
    grip.transform().SetLocalEulerAngles({90, 0, 0});
    GameObject& shaft = Models::Part(o, "Shaft", Meshes::Cylinder(), {0, 0.016f, 0.06f}, {0.008f, 0.06f, 0.008f}, kToolSteel);
    shaft.transform().SetLocalEulerAngles({90, 0, 0});
}

struct Item {
    // The key that ties an item together: the world object carries it, the mapping in the pickup
    // system is made under it, and the names of the template, the pickup and the label start with
    // it.
    const char* tag;
    // Other code finds the hand object by this name, so no object lying in the house may share it.
    const char* handName;
    const char* label;  // the name the player reads while aiming at it
    const char* sound;
    ModelFn model;
    Vector3 size;       // of the collider, standing on y = 0
    bool loose;         // stuck until knocked loose
    // Says which field of HouseHandItems receives this item's hand object, so that one loop can
    // fill them all.
    GameObject* HouseHandItems::*hand;
};

// Keys jingle, tools knock on the wood they lie on, paper rustles.
const Item kItems[] = {
    {"CellarKey", "CellarKey", "地下室钥匙", "door_locked", CellarKey, {0.1f, 0.04f, 0.18f}, false, &HouseHandItems::cellarKey},
    {"StoreroomKey", "StoreroomKey", "储藏室钥匙", "door_locked", StoreroomKey, {0.1f, 0.04f, 0.16f}, false,
     &HouseHandItems::storeroomKey},
    {"PadlockKey", "PadlockKey", "挂锁钥匙", "door_locked", PadlockKey, {0.08f, 0.04f, 0.12f}, false,
     &HouseHandItems::padlockKey},
    {"CodePaper", "CodePaper", "密码纸条", "stand", CodePaper, {0.16f, 0.03f, 0.22f}, false, &HouseHandItems::codePaper},
    {"Hammer", "Hammer", "锤子", "footstep_wood_3", Hammer, {0.14f, 0.05f, 0.34f}, false, &HouseHandItems::hammer},
    {"Pliers1", "Pliers1", "红柄钳子", "footstep_wood_3", Pliers1, {0.08f, 0.04f, 0.22f}, false, &HouseHandItems::pliers1},
    {"Pliers2", "Pliers2", "蓝柄钳子", "footstep_wood_3", Pliers2, {0.08f, 0.04f, 0.22f}, false, &HouseHandItems::pliers2},
    {"DoorKey", "DoorKey", "大门钥匙", "door_locked", DoorKey, {0.12f, 0.04f, 0.22f}, false, &HouseHandItems::doorKey},
    {"SafeKey", "SafeKey", "保险箱钥匙", "door_locked", SafeKey, {0.09f, 0.04f, 0.14f}, false, &HouseHandItems::safeKey},
    {"CabinetKey", "CabinetKey", "柜子钥匙", "door_locked", CabinetKey, {0.09f, 0.04f, 0.16f}, false,
     &HouseHandItems::cabinetKey},
    {"Screwdriver", "Screwdriver", "螺丝刀", "footstep_wood_3", Screwdriver, {0.05f, 0.04f, 0.24f}, true,
     &HouseHandItems::screwdriver},
};
constexpr int kItemCount = static_cast<int>(std::size(kItems));

// The world object of an item, as it lies in the house and as a drop leaves it.
void BuildWorldItem(GameObject& o, const Item& item) {
    o.SetTag(item.tag);
    // The pickup system's ray is masked to this layer; on any other the item could not be aimed
    // at.
    o.SetLayer(Layers::Items);
    auto& box = o.AddComponent<platform::BoxCollider>();
    box.SetSize(item.size);
    // Raised by half its height so that the box stands on y = 0 like the model: the hammer's 0.05
    // gives a middle at 0.025.
    box.SetCenter({0, item.size.y / 2, 0});
    o.AddComponent<platform::Rigidbody>().SetMass(0.3f);
    item.model(o);
    // The glow that tells a usable item from the furniture; the menu's outline switch owns its flag.
    o.AddComponent<platform::Outline>();
}

// Wedged on its board until someone bumps the shelf: the volume reaches down
// and out to where a body walking up to the shelf's front presses in, and
// the jolt frees it where it lies, with a rattle.
void Stick(platform::Scene& scene, GameObject& lying) {
    // A child of the item, so it moves with it and is hidden along with a layout that is not in
    // use.
    GameObject& reach = scene.CreateObject(lying.name() + "Reach", &lying.transform());
    // Kept off the Items layer, or this volume a metre wide would catch the pickup ray in place of
    // the small thing inside it.
    reach.SetLayer(Layers::IgnoreRaycast);
    auto& volume = reach.AddComponent<platform::BoxCollider>();
    volume.SetTrigger(true);
    volume.SetSize({1.0f, 0.9f, 1.0f});
    // With a height of 0.9 the volume runs from 0.75 below the item to 0.15 above it.
    volume.SetCenter({0, -0.3f, 0});
    lying.AddComponent<noise::NewDecorationScript>().fallSound = content::Sounds::Get("clink");
}

// Built on the first call and unchanged afterwards. The tag mappings keep pointers to its
// elements, so the vector must never grow or be rebuilt. The builders hold references into kItems,
// which lives as long as the program.
const std::vector<platform::Prefab>& DropTemplates() {
    static const std::vector<platform::Prefab> templates = [] {
        std::vector<platform::Prefab> out;
        for (const Item& item : kItems)
            out.push_back({std::string(item.tag) + "Drop", [&item](GameObject& o) { BuildWorldItem(o, item); }});
        return out;
    }();
    return templates;
}

// Gives a point 1 cm above the chosen board, so that the item settles on it and does not start
// inside it. The board must be a valid index into boardTops, counted from 0. An unknown shelf name
// is not reported: it yields a default Vector3.
Vector3 OnShelf(std::string_view shelf, int board, float along = 0) {
    for (const auto& s : HouseLayout::Shelves())
        if (s.name == shelf) {
            // Along the shelf's length, whichever way it turns.
            const bool alongZ = s.yaw == 90 || s.yaw == 270;
            // The offset follows the house's axis and not the shelf's own direction, so a positive
            // one goes towards +Z for a yaw of 90 and of 270 alike.
            const Vector3 offset = alongZ ? Vector3{0, 0, along} : Vector3{along, 0, 0};
            return s.position + offset + Vector3{0, s.boardTops[board] + 0.01f, 0};
        }
    return {};
}

// Takes the table's position as its foot and its size.y as the height of the top. The offset goes
// along X whatever the table; an unknown name yields a default Vector3, as in OnShelf.
Vector3 OnTable(std::string_view table, float along = 0) {
    for (const auto& t : HouseLayout::Tables())
        if (t.name == table) return t.position + Vector3{along, t.size.y + 0.01f, 0};
    return {};
}

// The places things lie in. Those in the cellar and the storeroom are behind
// locked doors, those in the safe and the cabinet behind their keys.
enum class Spot {
    // Twelve spots for eleven items, so each layout leaves one of them empty; the first, for one,
    // puts nothing on StoreroomShelf.
    KitchenShelf, LivingTable, CellarShelfTop, StoreroomTable, Safe, BathroomShelf, Cabinet,
    CellarShelfLow, KitchenTable, ChildShelfTop, LivingShelfTop, StoreroomShelf,
};
struct Placement {
    Vector3 at;
    float yaw;
};
// Turns a spot into a point and a yaw. The offsets keep things off the middle of a board or table,
// and the odd angles make them look put down by hand. A new Spot needs a case here, or it ends in
// the default at the bottom.
Placement At(Spot spot) {
    switch (spot) {
        case Spot::KitchenShelf: return {OnShelf("KitchenShelf", 0, 0.3f), 20};
        case Spot::LivingTable: return {OnTable("LivingTable", -0.35f), 70};
        case Spot::CellarShelfTop: return {OnShelf("CellarShelf", 2, 0.3f), 0};
        case Spot::StoreroomTable: return {OnTable("StoreroomTable", 0), 15};
        case Spot::Safe: return {InsideSafe(), 0};
        case Spot::BathroomShelf: return {OnShelf("BathroomShelf", 0, 0.2f), 80};
        case Spot::Cabinet: return {InsideWeaponCabinet(), 90};
        case Spot::CellarShelfLow: return {OnShelf("CellarShelf", 0, -0.3f), 0};
        case Spot::KitchenTable: return {OnTable("KitchenTable", -0.4f), 40};
        case Spot::ChildShelfTop: return {OnShelf("ChildShelf", 2, -0.2f), 10};
        case Spot::LivingShelfTop: return {OnShelf("LivingShelf", 2, 0.3f), 90};
        case Spot::StoreroomShelf: return {OnShelf("StoreroomShelf", 0, 0.2f), 90};
    }
    return {};
}

// Four layouts of the items, in the order of kItems: cellar key, storeroom
// key, padlock key, code paper, hammer, red pliers, blue pliers, front-door
// key, safe key, cabinet key, screwdriver. In each, no key lies behind what
// it opens, nor behind a lock whose key lies behind it; the screwdriver
// always waits stuck on the living-room shelf's top board.
using S = Spot;
// When changing a row, walk its chain of locks. In the third, the cellar key on the child's shelf
// opens the way to the storeroom key on the low cellar shelf, that one to the safe key on the
// storeroom's shelf, and the safe then gives up the red pliers. No spot may appear twice in a row,
// or two items would start inside each other.
constexpr Spot kItemSets[HouseHandItems::kItemSets][11] = {
    {S::KitchenShelf, S::LivingTable, S::CellarShelfTop, S::StoreroomTable, S::Safe, S::BathroomShelf, S::Cabinet,
     S::CellarShelfLow, S::KitchenTable, S::ChildShelfTop, S::LivingShelfTop},
    {S::KitchenTable, S::BathroomShelf, S::Cabinet, S::Safe, S::CellarShelfTop, S::StoreroomTable, S::KitchenShelf,
     S::StoreroomShelf, S::CellarShelfLow, S::LivingTable, S::LivingShelfTop},
    {S::ChildShelfTop, S::CellarShelfLow, S::KitchenTable, S::Cabinet, S::StoreroomTable, S::Safe, S::CellarShelfTop,
     S::BathroomShelf, S::StoreroomShelf, S::KitchenShelf, S::LivingShelfTop},
    {S::LivingTable, S::Cabinet, S::StoreroomTable, S::CellarShelfLow, S::KitchenTable, S::ChildShelfTop, S::Safe,
     S::KitchenShelf, S::BathroomShelf, S::CellarShelfTop, S::LivingShelfTop},
};
// Catches an item added to kItems without widening the rows. It does not count the names written
// in a row: one left out would silently become the first Spot, KitchenShelf.
static_assert(std::size(kItemSets[0]) == std::size(kItems));

GameObject& Widget(platform::Scene& s, GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size) {
    GameObject& o = s.CreateObject(name, &parent.transform());
    o.SetLayer(Layers::UI);
    o.AddComponent<platform::RectTransform>().SetFixed(anchor, size);
    return o;
}

// Fills the parent and lets presses through to it, which the touch buttons need, since their
// caption lies over the ring. The text is returned so that a caller can change its colour.
platform::Text& Caption(platform::Scene& s, GameObject& parent, const std::string& text, int size) {
    GameObject& o = s.CreateObject(parent.name() + "Text", &parent.transform());
    o.SetLayer(Layers::UI);
    o.AddComponent<platform::RectTransform>().SetStretch();
    auto& t = o.AddComponent<platform::Text>();
    t.text = text;
    t.fontSize = size;
    t.color = {0.92f, 0.88f, 0.8f, 1};
    t.alignment = platform::TextAnchor::MiddleCenter;
    t.raycastTarget = false;
    return t;
}

GameObject& Prompt(platform::Scene& s, GameObject& canvas, const std::string& name, Vector2 anchor, Vector2 size,
                   const std::string& text) {
    GameObject& o = Widget(s, canvas, name, anchor, size);
    auto& image = o.AddComponent<platform::Image>();
    image.color = {0, 0, 0, 0.55f};
    image.raycastTarget = false;
    Caption(s, o, text, 26);
    return o;
}

// Unlike the prompts, the ring's image keeps its raycast target, as it is what the finger has to
// hit. The handler comes as a member pointer, so pickup and drop share this one function.
GameObject& TouchButton(platform::Scene& s, GameObject& canvas, const std::string& name,
                        menus::TouchLayout::Control control, const std::string& text, items::ItemPickupSystem& system,
                        void (items::ItemPickupSystem::*click)()) {
    GameObject& o = s.CreateObject(name, &canvas.transform());
    o.SetLayer(Layers::UI);
    HouseTouchLayout::Place(o.AddComponent<platform::RectTransform>(), control);
    auto& image = o.AddComponent<platform::Image>();
    image.sprite = HouseControlPictures::Ring();
    image.color = {1, 1, 1, 0.6f};
    auto& button = o.AddComponent<platform::Button>();
    button.targetGraphic = &image;
    // The system is captured by reference and the member pointer by value, because click is a
    // parameter and is gone once this function returns.
    button.onClick.Subscribe(&system, [&system, click] { (system.*click)(); });
    Caption(s, o, text, 28);
    return o;
}

}  // namespace

HouseHandItems AddHouseItems(platform::Scene& scene, const HouseItemsRefs& refs) {
    HouseHandItems hands;
    GameObject& canvasObject = scene.CreateObject("ItemCanvas");
    canvasObject.SetLayer(Layers::UI);
    auto& canvas = canvasObject.AddComponent<platform::Canvas>();
    HouseTouchLayout::Scale(canvas);
    canvas.sortOrder = 10;
    hands.canvas = &canvasObject;

    // The first layout lies out; the others wait, hidden, for the one the game picks.
    for (int set = 0; set < HouseHandItems::kItemSets; ++set)
        for (int i = 0; i < kItemCount; ++i) {
            const Item& item = kItems[i];
            const Placement at = At(kItemSets[set][i]);
            // Uses the same template as a later drop, so an item looks and behaves alike before
            // and after it has been carried.
            GameObject& lying = scene.Instantiate(DropTemplates()[i], at.at, platform::Quaternion::Euler({0, at.yaw, 0}));
            // Not the hand object's name: others find hand objects by name.
            lying.SetName(std::string(item.tag) + "Pickup" + (set == 0 ? "" : std::to_string(set + 1)));
            // Done here and not in the template, so that a screwdriver dropped by the player does
            // not get stuck again.
            if (item.loose) Stick(scene, lying);
            lying.SetActive(set == 0);
            // Pushed in the order of kItems, so itemSets[set][i] is always item i of that layout.
            hands.itemSets[set].push_back(&lying);
        }

    // Without a player the things still lie in the house, but no hand object, label or button is
    // made, and the result holds just the canvas and the layouts.
    if (!refs.player) return hands;
    auto& system = refs.player->AddComponent<items::ItemPickupSystem>();
    system.usePCControls = refs.usePCControls;
    system.raycastOrigin = refs.eye;
    // Must name the layer that BuildWorldItem gives the items.
    system.layerMask = Layers::Mask(Layers::Items);
    GameObject& soundObject = scene.CreateObject("Pickup Sound", &refs.player->transform());
    system.audioSource = &soundObject.AddComponent<platform::AudioSource>();
    system.audioSource->playOnAwake = false;
    if (refs.eye) {
        // Low and in front, where a thrown item leaves the hand.
        GameObject& drop = scene.CreateObject("DropPoint", refs.eye);
        // A quarter of a metre below the eye and just over half a metre ahead; as a child of the
        // eye it turns with the view.
        drop.transform().SetLocalPosition({0, -0.25f, 0.55f});
        system.dropPosition = &drop.transform();
    }

    for (int i = 0; i < kItemCount; ++i) {
        const Item& item = kItems[i];
        GameObject& hand = scene.CreateObject(item.handName, refs.handRig);
        // Held low on the right, tipped towards the view.
        hand.transform().SetLocalPosition({0.2f, -0.2f, 0.42f});
        hand.transform().SetLocalEulerAngles({-25, -20, 0});
        // The bare model, without the tag, collider and body of the world object, so what is held
        // neither falls nor can be picked up.
        item.model(hand);
        // Writes through the row's member pointer: for the hammer this sets hands.hammer.
        hands.*item.hand = &hand;

        // Anchored a little below the centre, where the pickup icon is, and above the [E] prompt
        // at 0.35, so the three can be shown at once.
        GameObject& label = Widget(scene, canvasObject, std::string(item.tag) + "Name", {0.5f, 0.42f}, {360, 48});
        Caption(scene, label, item.label, 30).color = {0.95f, 0.9f, 0.75f, 1};

        // The template pointer stays good because DropTemplates keeps its vector for the whole
        // run. In this table requireNonKinematic is true for the screwdriver alone, the one item
        // that Stick wedges.
        system.tagMappings.push_back({.tag = item.tag,
                                      .mainItem = &hand,
                                      .dropItemTemplate = &DropTemplates()[i],
                                      .itemNameUI = &label,
                                      .pickupSound = content::Sounds::Get(item.sound),
                                      .requireNonKinematic = item.loose});
    }

    GameObject& shadow = scene.CreateObject("HeldItemShadow");
    shadow.transform().SetLocalScale({0.3f, 1, 0.3f});
    auto& heldShadow = shadow.AddComponent<HeldItemShadow>();
    heldShadow.feet = &refs.player->transform();
    heldShadow.blob = &shadow.AddComponent<platform::MeshRenderer>(
        Meshes::Plane(), Material{.color = {0, 0, 0, 0.7f}, .texture = content::Textures::BlobTexture(), .roughness = 1});
    // Starts unseen, as the player begins with nothing in hand.
    heldShadow.blob->SetEnabled(false);
    // Has to come after the loop above, which fills the hand fields; any earlier and the list
    // would not hold the hand objects.
    for (const Item& item : kItems) heldShadow.heldItems.push_back(hands.*item.hand);

    GameObject& icon = Widget(scene, canvasObject, "PickupIcon", {0.5f, 0.5f}, {36, 36});
    auto& iconImage = icon.AddComponent<platform::Image>();
    iconImage.sprite = HouseControlPictures::Ring();
    iconImage.color = {1, 1, 1, 0.8f};
    iconImage.raycastTarget = false;
    system.pickupIcon = &icon;
    using Control = menus::TouchLayout::Control;
    // Touch buttons and keyboard prompts are both made whatever usePCControls says, and the system
    // gets pointers to both kinds.
    system.pickupButton = &TouchButton(scene, canvasObject, "PickupButton", Control::Pickup, "拾取", system,
                                       &items::ItemPickupSystem::OnPickupButtonClick);
    system.dropButton = &TouchButton(scene, canvasObject, "DropButton", Control::Drop, "丢弃", system,
                                     &items::ItemPickupSystem::OnDropButtonClick);
    system.pcPickupButton = &Prompt(scene, canvasObject, "PickupPromptE", {0.5f, 0.35f}, {200, 48}, "[E] 拾取");
    system.pcDropIcon = &Prompt(scene, canvasObject, "DropPromptSpace", {0.88f, 0.08f}, {220, 48}, "[空格] 丢弃");
    return hands;
}

}  // namespace scenes

#include "scenes/HouseStructure.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "content/meshes/Meshes.h"
#include "content/textures/Textures.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "player/ignoreCollisionObject.h"
#include "scenes/HouseLayout.h"
#include "scenes/Layers.h"

namespace scenes {

namespace {

using platform::GameObject;
using platform::Material;
using platform::Vector3;
using L = HouseLayout;

struct Looks {
    Material floor{.color = {0.62f, 0.5f, 0.4f, 1}, .texture = content::Textures::WoodPlanksTexture(),
                   .textureScale = {1.4f, 0.45f}, .roughness = 0.6f};
    Material wall{.color = {0.7f, 0.68f, 0.6f, 1}, .texture = content::Textures::WallpaperTexture(),
                  .textureScale = {1.4f, 1.4f}, .roughness = 0.9f};
    Material ceiling{.color = {0.55f, 0.55f, 0.52f, 1}, .texture = content::Textures::PlasterTexture(),
                     .textureScale = {1.0f, 1.0f}, .roughness = 1};
    Material tiles{.color = {0.6f, 0.65f, 0.62f, 1}, .texture = content::Textures::TilesTexture(),
                   .textureScale = {1.6f, 1.6f}, .roughness = 0.35f};
    Material stone{.color = {0.3f, 0.3f, 0.3f, 1}, .texture = content::Textures::PlasterTexture(),
                   .textureScale = {0.6f, 0.6f}, .roughness = 1};
    Material wood{.color = {0.42f, 0.28f, 0.18f, 1}, .texture = content::Textures::WoodPlanksTexture(),
                  .textureScale = {2.5f, 0.8f}, .roughness = 0.6f};
    Material sheets{.color = {0.5f, 0.48f, 0.46f, 1}, .roughness = 1};
    Material pillow{.color = {0.66f, 0.64f, 0.6f, 1}, .roughness = 1};
    // A patchwork quilt: the tiles' squares, soft and faded, and like no wall of the house.
    Material blanket{.color = {0.62f, 0.42f, 0.34f, 1}, .texture = content::Textures::TilesTexture(),
                     .textureScale = {2.2f, 2.2f}, .roughness = 1};
    Material crate{.color = {0.5f, 0.38f, 0.22f, 1}, .texture = content::Textures::WoodPlanksTexture(),
                   .roughness = 0.8f};

    // Each room's own walls.
    static Material Paper(platform::TextureId texture, platform::Color tint, platform::Vector2 repeat = {1.25f, 1.25f}) {
        return {.color = tint, .texture = texture, .textureScale = repeat, .roughness = 0.9f};
    }
    Material RoomWalls(std::string_view room) const {
        using content::Textures;
        if (room == "LivingRoom") return Paper(Textures::DamaskTexture(), {0.55f, 0.68f, 0.52f, 1});
        if (room == "Kitchen") return Paper(Textures::PlasterTexture(), {0.8f, 0.76f, 0.58f, 1}, {1.2f, 1.2f});
        if (room == "Bathroom") return Paper(Textures::PlasterTexture(), {0.66f, 0.78f, 0.72f, 1}, {1.2f, 1.2f});
        if (room == "Cellar") return Paper(Textures::BrickTexture(), {0.8f, 0.76f, 0.72f, 1}, {1.1f, 1.6f});
        if (room == "StartBedroom") return Paper(Textures::DamaskTexture(), {0.82f, 0.62f, 0.6f, 1});
        if (room == "GuestBedroom") return Paper(Textures::DamaskTexture(), {0.58f, 0.64f, 0.78f, 1});
        if (room == "ChildBedroom") return Paper(Textures::WallpaperTexture(), {0.8f, 0.78f, 0.55f, 1}, {1.6f, 1.6f});
        if (room == "Storeroom") return Paper(Textures::PlasterTexture(), {0.55f, 0.53f, 0.5f, 1}, {1.2f, 1.2f});
        return wall;
    }
};

// A solid box from `min` to `max` with a drawn box to match.
GameObject& Block(platform::Transform* parent, std::string name, Vector3 min, Vector3 max, const Material& look,
                  int layer, bool navigation) {
    GameObject& o = GameObject::Create(std::move(name), parent);
    o.SetLayer(layer);
    o.transform().SetPosition((min + max) * 0.5f);
    o.transform().SetLocalScale(max - min);
    o.AddComponent<platform::BoxCollider>().navigationGeometry = navigation;
    o.AddComponent<platform::MeshRenderer>(content::Meshes::Box(), look);
    return o;
}

// A floor slab whose top is at `top`: the body tagged for the hunter, a thin
// skin on top tagged for falling objects.
void Floor(platform::Transform* parent, const std::string& name, float minX, float minZ, float maxX, float maxZ,
           float top, const Material& look) {
    constexpr float kSkin = 0.02f;
    GameObject& slab = Block(parent, name, {minX, top - L::kSlabThickness, minZ}, {maxX, top - kSkin, maxZ}, look,
                             Layers::House, true);
    slab.SetTag("Golv");
    // A sibling, not a child, so that the slab's scale does not stretch it.
    GameObject& skin = GameObject::Create(name + " Surface", parent);
    skin.SetTag("golv");
    skin.SetLayer(Layers::IgnoreRaycast);
    skin.transform().SetPosition({(minX + maxX) / 2, top - kSkin / 2, (minZ + maxZ) / 2});
    auto& c = skin.AddComponent<platform::BoxCollider>();
    c.SetSize({maxX - minX, kSkin, maxZ - minZ});
    c.navigationGeometry = true;
}

// The pieces of a wall on the line x = `at` (alongX false) or z = `at`
// (alongX true) from `from` to `to`, as spans along the line and heights,
// leaving gaps where doorways of that storey stand on the line.
template <class F>
void WallPieces(bool alongX, float at, float from, float to, float bottom, float top, F&& piece) {
    std::vector<const L::Doorway*> gaps;
    for (const L::Doorway& d : L::Doorways()) {
        const float line = alongX ? d.centre.z : d.centre.x;
        const float along = alongX ? d.centre.x : d.centre.z;
        if (line == at && along > from && along < to && d.centre.y + d.height > bottom + 0.01f && d.centre.y < top)
            gaps.push_back(&d);
    }
    std::sort(gaps.begin(), gaps.end(), [&](auto* a, auto* b) {
        return (alongX ? a->centre.x : a->centre.z) < (alongX ? b->centre.x : b->centre.z);
    });
    float cursor = from;
    int n = 0;
    for (const L::Doorway* d : gaps) {
        const float c = alongX ? d->centre.x : d->centre.z;
        piece(cursor, c - d->width / 2, bottom, top, " " + std::to_string(n++));
        piece(c - d->width / 2, c + d->width / 2, d->centre.y + d->height, top, " Lintel " + std::string(d->name));
        cursor = c + d->width / 2;
    }
    piece(cursor, to, bottom, top, " " + std::to_string(n));
}

// A wall centred on its line, reaching half its thickness past both ends to close the corners.
void Wall(platform::Transform* parent, const std::string& name, bool alongX, float at, float from, float to,
          float bottom, float top, const Material& look) {
    const float half = L::kWallThickness / 2;
    WallPieces(alongX, at, from - half, to + half, bottom, top,
               [&](float a, float b, float y0, float y1, const std::string& suffix) {
                   if (b - a < 0.01f || y1 - y0 < 0.01f) return;
                   const Vector3 min = alongX ? Vector3{a, y0, at - half} : Vector3{at - half, y0, a};
                   const Vector3 max = alongX ? Vector3{b, y1, at + half} : Vector3{at + half, y1, b};
                   Block(parent, name + suffix, min, max, look, Layers::House, true);
               });
}

// A drawn box with nothing to collide: a surface laid over another.
void Facing(platform::Transform* parent, std::string name, Vector3 min, Vector3 max, const Material& look) {
    GameObject& o = GameObject::Create(std::move(name), parent);
    o.SetLayer(Layers::House);
    o.transform().SetPosition((min + max) * 0.5f);
    o.transform().SetLocalScale(max - min);
    o.AddComponent<platform::MeshRenderer>(content::Meshes::Box(), look);
}

// The room's own paper, plaster, tiles or brick over the inner faces of its
// four walls: a wall between two rooms shows each its own side. Drawn only,
// the walls behind stay what collides.
void Lining(platform::Transform* parent, const L::Room& room, float bottom, float top, const Material& look) {
    const float half = L::kWallThickness / 2, skin = 0.006f;
    const L::Rect r = room.floor;
    struct Side {
        bool alongX;
        float line, face;
        float from, to;
    };
    const Side sides[] = {{true, r.minZ, r.minZ + half, r.minX + half, r.maxX - half},
                          {true, r.maxZ, r.maxZ - half - skin, r.minX + half, r.maxX - half},
                          {false, r.minX, r.minX + half, r.minZ + half, r.maxZ - half},
                          {false, r.maxX, r.maxX - half - skin, r.minZ + half, r.maxZ - half}};
    for (const Side& side : sides)
        WallPieces(side.alongX, side.line, side.from, side.to, bottom, top,
                   [&](float a, float b, float y0, float y1, const std::string& suffix) {
                       if (b - a < 0.01f || y1 - y0 < 0.01f) return;
                       const Vector3 min = side.alongX ? Vector3{a, y0, side.face} : Vector3{side.face, y0, a};
                       const Vector3 max =
                           side.alongX ? Vector3{b, y1, side.face + skin} : Vector3{side.face + skin, y1, b};
                       Facing(parent, std::string(room.name) + " Lining" + suffix, min, max, look);
                   });
}

void Stairs(platform::Transform* parent, const L::Staircase& s, const Material& look) {
    const Vector3 side = Vector3::Cross(Vector3::up(), s.direction) * (s.width / 2);
    // Each step is a solid block down to the lower floor, so the flight has no gaps to fall through.
    for (int i = 0; i < s.risers - 1; ++i) {
        const Vector3 front = s.bottom + s.direction * (s.tread * static_cast<float>(i));
        const Vector3 back = front + s.direction * s.tread;
        const Vector3 a = front - side, b = back + side;
        const float top = s.bottom.y + s.riser * static_cast<float>(i + 1);
        GameObject& step = Block(parent, std::string(s.name) + " Step " + std::to_string(i + 1),
                                 {std::min(a.x, b.x), s.bottom.y, std::min(a.z, b.z)},
                                 {std::max(a.x, b.x), top, std::max(a.z, b.z)}, look, Layers::House, true);
        step.SetTag("Golv");
    }
}

// A pendant's light, under a shade unless `bare`.
void Lamp(platform::Transform* parent, const std::string& name, Vector3 at, platform::Color color, float intensity,
          float range, bool bare = false) {
    GameObject& o = GameObject::Create(name, parent);
    o.transform().SetPosition(at);
    auto& light = o.AddComponent<platform::Light>();
    light.color = color;
    light.intensity = intensity * 3.4f;  // the figures below are relative: dim rooms, dimmer corners
    light.range = range * 0.75f;
    light.shade = bare ? 0 : 1;
}

void Furniture(platform::Transform* parent, const L::Furniture& f, const Looks& looks, bool bed) {
    GameObject& root = GameObject::Create(std::string(f.name), parent);
    root.SetLayer(Layers::Furniture);
    root.transform().SetPosition(f.position);
    root.transform().SetEulerAngles({0, f.yaw, 0});
    const Vector3 s = f.size;
    const float under = L::kUnderFurnitureClearance;
    auto part = [&](const char* name, Vector3 centre, Vector3 size, const Material& look) {
        GameObject& p = GameObject::Create(std::string(f.name) + " " + name, &root.transform());
        p.SetLayer(Layers::Furniture);
        p.transform().SetLocalPosition(centre);
        p.transform().SetLocalScale(size);
        p.AddComponent<platform::BoxCollider>().navigationGeometry = true;
        p.AddComponent<platform::MeshRenderer>(content::Meshes::Box(), look);
    };
    const float topThickness = bed ? s.y - under : 0.06f;
    part("Top", {0, under + topThickness / 2, 0}, {s.x, topThickness, s.z}, bed ? looks.sheets : looks.wood);
    const float leg = 0.08f;
    for (float x : {-1.f, 1.f})
        for (float z : {-1.f, 1.f})
            part("Leg", {x * (s.x / 2 - leg), under / 2, z * (s.z / 2 - leg)}, {leg, under, leg}, looks.wood);
    if (!bed) return;
    part("Headboard", {0, s.y / 2 + 0.3f, -s.z / 2 + 0.04f}, {s.x, s.y + 0.6f, 0.08f}, looks.wood);
    // What makes it a bed to the eye, drawn only: posts at the foot, a plump pillow, and a quilt turned down
    // from it that hangs low over the sides and the foot like bedding, so the space under it reads as a bed's
    // and not a table's. From under the bed the quilt's hem is the top of the view out into the room.
    auto dressing = [&](const char* name, Vector3 centre, Vector3 size, const Material& look) {
        GameObject& p = GameObject::Create(std::string(f.name) + " " + name, &root.transform());
        p.SetLayer(Layers::Furniture);
        p.transform().SetLocalPosition(centre);
        p.transform().SetLocalScale(size);
        p.AddComponent<platform::MeshRenderer>(content::Meshes::Box(), look);
    };
    for (float x : {-1.f, 1.f})
        dressing("Foot Post", {x * (s.x / 2 - leg / 2), (under + s.y + 0.3f) / 2, s.z / 2 - leg / 2},
                 {leg, s.y + 0.3f - under, leg}, looks.wood);
    dressing("Pillow", {0, s.y + 0.09f, -s.z / 2 + 0.3f}, {s.x * 0.72f, 0.18f, 0.36f}, looks.pillow);
    const float from = -s.z / 2 + 0.55f, to = s.z / 2 + 0.03f, hem = under - 0.3f, top = s.y + 0.035f;
    dressing("Blanket", {0, s.y + 0.015f, (from + to) / 2}, {s.x + 0.06f, 0.04f, to - from}, looks.blanket);
    for (float x : {-1.f, 1.f})
        dressing("Blanket Side", {x * (s.x / 2 + 0.03f), (hem + top) / 2, (from + to) / 2}, {0.02f, top - hem, to - from},
                 looks.blanket);
    dressing("Blanket Foot", {0, (hem + top) / 2, to}, {s.x + 0.06f, top - hem, 0.02f}, looks.blanket);
    dressing("Blanket Fold", {0, s.y + 0.045f, from + 0.08f}, {s.x + 0.07f, 0.06f, 0.16f}, looks.pillow);
}

void Shelf(platform::Transform* parent, const L::Shelf& sh, const Looks& looks) {
    GameObject& root = GameObject::Create(std::string(sh.name), parent);
    root.SetLayer(Layers::Furniture);
    root.transform().SetPosition(sh.position);
    root.transform().SetEulerAngles({0, sh.yaw, 0});
    auto part = [&](Vector3 centre, Vector3 size) {
        GameObject& p = GameObject::Create(std::string(sh.name) + " Part", &root.transform());
        p.SetLayer(Layers::Furniture);
        p.transform().SetLocalPosition(centre);
        p.transform().SetLocalScale(size);
        p.AddComponent<platform::BoxCollider>().navigationGeometry = true;
        p.AddComponent<platform::MeshRenderer>(content::Meshes::Box(), looks.wood);
    };
    const Vector3 s = sh.size;
    part({0, s.y / 2, -s.z / 2 + 0.02f}, {s.x, s.y, 0.04f});
    for (float side : {-1.f, 1.f}) part({side * (s.x / 2 - 0.02f), s.y / 2, 0}, {0.04f, s.y, s.z});
    for (float top : sh.boardTops) part({0, top - 0.015f, 0}, {s.x, 0.03f, s.z});
}

void LooseBox(platform::Transform* parent, int n, Vector3 at, float size, const Material& look) {
    GameObject& box = GameObject::Create("Loose Box " + std::to_string(n), parent);
    box.SetLayer(Layers::Props);
    box.transform().SetPosition(at + Vector3{0, size / 2, 0});
    box.transform().SetLocalScale({size, size, size});
    box.AddComponent<platform::BoxCollider>();
    box.AddComponent<platform::Rigidbody>().SetMass(4);
    box.AddComponent<platform::MeshRenderer>(content::Meshes::Box(), look);
}

// A dust sheet on a line, hanging to just above the floor: the player walks
// into it and through it. Its reach is wider than the cloth, so the body is
// let through before it ever touches it. On layer 2 and no navigation
// geometry: it hides nobody from Crone's rays and her mesh runs on beneath it.
void HangingSheet(platform::Transform* parent, Vector3 centre, Vector3 cloth, const Material& look) {
    GameObject& o = GameObject::Create("Cellar Sheet", parent);
    o.SetLayer(Layers::IgnoreRaycast);
    o.transform().SetPosition(centre);
    auto& reach = o.AddComponent<platform::BoxCollider>();
    reach.SetSize(cloth + Vector3{1.2f, 0, 0.4f});
    reach.SetTrigger(true);
    o.AddComponent<platform::BoxCollider>().SetSize(cloth);
    o.AddComponent<player::ignoreCollisionObject>();
    GameObject& drawn = GameObject::Create("Cellar Sheet Cloth", &o.transform());
    drawn.transform().SetLocalScale(cloth);
    drawn.AddComponent<platform::MeshRenderer>(content::Meshes::Box(), look);
}

}  // namespace

void HouseStructure::Build(platform::Scene& scene) {
    const Looks looks;
    GameObject& house = scene.CreateObject("House");
    platform::Transform* root = &house.transform();
    const float up = L::kUpperFloorY, cellar = L::kCellarFloorY, ceil = L::kCeilingHeight;

    // Floors. The upper slab leaves the stairwell and the storeroom's broken boards open.
    Floor(root, "Ground Floor", 0, 0, 10, 12, 0, looks.floor);
    Floor(root, "Bathroom Floor", 10, 8, 16, 12, 0, looks.tiles);
    Floor(root, "Cellar Floor", 10, 0, 16, 8, cellar, looks.stone);
    const L::Staircase& stairs = L::MainStaircase();
    const float wellMinX = stairs.bottom.x - stairs.width / 2 - 0.1f;
    const L::Rect hole = L::TheDrop().hole;
    Floor(root, "Upper Floor West", 0, 0, wellMinX, 12, up, looks.floor);
    Floor(root, "Upper Floor South Of Stairs", wellMinX, 0, 10, stairs.bottom.z, up, looks.floor);
    Floor(root, "Upper Floor North Of Stairs", wellMinX, stairs.top.z, 10, 12, up, looks.floor);
    Floor(root, "Upper Floor North East", 10, hole.maxZ, 16, 12, up, looks.floor);
    Floor(root, "Storeroom Floor West", 10, 0, hole.minX, hole.maxZ, up, looks.floor);
    Floor(root, "Storeroom Floor East", hole.maxX, 0, 16, hole.maxZ, up, looks.floor);
    Floor(root, "Storeroom Floor South", hole.minX, 0, hole.maxX, hole.minZ, up, looks.floor);
    Block(root, "Roof", {-0.1f, up + ceil, -0.1f}, {16.1f, up + ceil + 0.2f, 12.1f}, looks.ceiling, Layers::House,
          false);

    // Walls, ground storey then upper storey; those round the cellar reach down to its floor.
    const float g0 = 0, g1 = ceil, u0 = ceil, u1 = up + ceil;
    Wall(root, "Wall West", false, 0, 0, 12, g0, g1, looks.wall);
    Wall(root, "Wall East Cellar", false, 16, 0, 8, cellar, g1, looks.stone);
    Wall(root, "Wall East", false, 16, 8, 12, g0, g1, looks.wall);
    Wall(root, "Wall South", true, 0, 0, 10, g0, g1, looks.wall);
    Wall(root, "Wall South Cellar", true, 0, 10, 16, cellar, g1, looks.stone);
    Wall(root, "Wall North", true, 12, 0, 16, g0, g1, looks.wall);
    Wall(root, "Wall Hall West", false, 6, 0, 12, g0, g1, looks.wall);
    Wall(root, "Wall Hall East Cellar", false, 10, 0, 8, cellar, g1, looks.wall);
    Wall(root, "Wall Hall East", false, 10, 8, 12, g0, g1, looks.wall);
    Wall(root, "Wall Kitchen", true, 6, 0, 6, g0, g1, looks.wall);
    Wall(root, "Wall Cellar North", true, 8, 10, 16, cellar, g1, looks.stone);
    Wall(root, "Upper Wall West", false, 0, 0, 12, u0, u1, looks.wall);
    Wall(root, "Upper Wall East", false, 16, 0, 12, u0, u1, looks.wall);
    Wall(root, "Upper Wall South", true, 0, 0, 16, u0, u1, looks.wall);
    Wall(root, "Upper Wall North", true, 12, 0, 16, u0, u1, looks.wall);
    Wall(root, "Upper Wall Landing West", false, 6, 0, 12, u0, u1, looks.wall);
    Wall(root, "Upper Wall Landing East", false, 10, 0, 12, u0, u1, looks.wall);
    Wall(root, "Upper Wall Bedrooms", true, 6, 0, 6, u0, u1, looks.wall);
    Wall(root, "Upper Wall Storeroom", true, 8, 10, 16, u0, u1, looks.wall);

    for (const L::Room& room : L::Rooms()) {
        const float bottom = room.floorY, top = room.name == "Cellar" ? g1 : room.floorY + ceil;
        // Kitchen and bathroom are tiled to the height of a hand, papered or plastered above.
        const bool tiled = room.name == "Kitchen" || room.name == "Bathroom";
        const float dado = tiled ? bottom + 1.2f : bottom;
        if (tiled) Lining(root, room, bottom, dado, Looks::Paper(content::Textures::TilesTexture(), {0.72f, 0.74f, 0.68f, 1}, {1.6f, 1.6f}));
        Lining(root, room, dado, top, looks.RoomWalls(room.name));
    }
    Facing(root, "Kitchen Floor Tiles", {0.1f, -0.021f, 6.1f}, {5.9f, -0.017f, 11.9f},
           Looks::Paper(content::Textures::TilesTexture(), {0.62f, 0.6f, 0.52f, 1}, {1.2f, 1.2f}));

    // Stairs, the cellar landing inside its door, and a rail along the stairwell.
    for (const L::Staircase& s : L::Staircases()) Stairs(root, s, looks.wood);
    const L::Staircase& steps = L::Staircases()[1];
    // The landing reaches under the wall to meet the hall floor: a sliver of
    // no floor in the doorway cut the cellar off the walkable mesh.
    GameObject& landing = Block(root, "Cellar Landing", {9.9f, cellar, 0.1f}, {steps.top.x, 0, 2.9f}, looks.wood,
                                Layers::House, true);
    landing.SetTag("Golv");
    Block(root, "Stairwell Rail", {wellMinX - 0.05f, up, stairs.bottom.z}, {wellMinX + 0.05f, up + 1.0f, stairs.top.z},
          looks.wood, Layers::House, false);
    Block(root, "Stairwell Rail End", {wellMinX, up, stairs.bottom.z - 0.05f}, {10, up + 1.0f, stairs.bottom.z + 0.05f},
          looks.wood, Layers::House, false);

    for (std::size_t i = 0; i < L::Beds().size(); ++i) Furniture(root, L::Beds()[i], looks, true);
    for (const L::Furniture& t : L::Tables()) Furniture(root, t, looks, false);
    for (const L::Shelf& s : L::Shelves()) Shelf(root, s, looks);

    LooseBox(root, 1, {7.0f, 0, 11.2f}, 0.5f, looks.crate);
    LooseBox(root, 2, {4.8f, 0, 1.0f}, 0.45f, looks.crate);
    LooseBox(root, 3, {14.6f, up, 1.0f}, 0.55f, looks.crate);
    LooseBox(root, 4, {11.5f, cellar, 6.8f}, 0.5f, looks.crate);
    HangingSheet(root, {13.5f, cellar + 1.5f, 1.5f}, {0.03f, 2.7f, 2.2f}, looks.sheets);

    // Few, weak, warm lights and a cold one at the broken floor: enough to read the rooms, never to feel safe.
    const platform::Color warm{1.0f, 0.72f, 0.45f, 1}, cold{0.55f, 0.65f, 0.9f, 1}, sick{0.7f, 0.8f, 0.55f, 1};
    Lamp(root, "Light Hall", {7.3f, 2.6f, 2.0f}, warm, 1.6f, 4.8f);
    Lamp(root, "Light Hall North", {7.3f, 2.6f, 10.5f}, warm, 0.6f, 4.5f);
    Lamp(root, "Light Living Room", {3.0f, 2.5f, 3.0f}, warm, 2.9f, 6);
    Lamp(root, "Light Kitchen", {3.0f, 2.6f, 9.0f}, sick, 1.35f, 5.5f);
    Lamp(root, "Light Bathroom", {13.0f, 2.6f, 10.0f}, sick, 1.0f, 4.5f);
    Lamp(root, "Light Cellar", {12.0f, 1.8f, 4.0f}, cold, 1.1f, 8, true);
    Lamp(root, "Light Landing", {7.3f, up + 2.6f, 6.0f}, warm, 1.45f, 5);
    Lamp(root, "Light Start Bedroom", {3.5f, up + 2.4f, 9.0f}, warm, 2.0f, 6);
    Lamp(root, "Light Guest Bedroom", {3.0f, up + 2.4f, 3.0f}, warm, 2.0f, 5.5f);
    Lamp(root, "Light Child Bedroom", {13.0f, up + 2.4f, 10.0f}, cold, 0.85f, 6);
    Lamp(root, "Light Storeroom", {14.0f, up + 2.6f, 4.5f}, cold, 1.7f, 8);

    platform::RenderSettings::ambientLight = {0.012f, 0.012f, 0.017f, 1};
    platform::RenderSettings::fog = true;
    platform::RenderSettings::fogColor = {0.015f, 0.015f, 0.02f, 1};
    platform::RenderSettings::fogStartDistance = 3;
    platform::RenderSettings::fogEndDistance = 18;
}

}  // namespace scenes

/*
 * Sets out the house's standing furniture, all of it built from boxes. The functions called by
 * AddHouseFurnishings make a root with Piece, which holds the place and the turn, and hang boxes
 * on it with Part, so the numbers inside a function are in that piece's own axes. Chair and
 * Picture are used again and again with other places and turns. Nothing is kept between calls, and
 * no piece leans on another, so their order is free. A part blocks the player if it is marked
 * solid; the rest is only seen.
 */
#include "scenes/HouseFurnishings.h"

#include <string>

#include "content/meshes/Meshes.h"
#include "content/textures/Textures.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/HouseLayout.h"
#include "scenes/Layers.h"

namespace scenes {

namespace {

using platform::Color;
using platform::GameObject;
using platform::Material;
using platform::Vector3;
using L = HouseLayout;

const Material kEnamel{.color = {0.72f, 0.72f, 0.68f, 1}, .roughness = 0.2f};
const Material kIron{.color = {0.1f, 0.1f, 0.1f, 1}, .roughness = 0.5f};
// Serves both as the bath's water and as the mirror. The faint bluish emission keeps it just above
// black where no light reaches.
const Material kGlass{.color = {0.06f, 0.07f, 0.08f, 1}, .roughness = 0.05f, .emission = {0.012f, 0.014f, 0.018f, 1}};
// The texture function runs once, when this constant is initialised, and not once for each piece
// that uses the wood.
const Material kDarkWood{.color = {0.3f, 0.19f, 0.12f, 1}, .texture = content::Textures::WoodPlanksTexture(),
                         .textureScale = {2.5f, 0.8f}, .roughness = 0.6f};
const Material kPaintedWood{.color = {0.42f, 0.44f, 0.36f, 1}, .roughness = 0.7f};
const Material kFrame{.color = {0.36f, 0.26f, 0.12f, 1}, .roughness = 0.35f};
const Material kBoard{.color = {0.5f, 0.38f, 0.26f, 1}, .texture = content::Textures::WoodPlanksTexture(),
                      .textureScale = {2.5f, 0.8f}, .roughness = 0.8f};

// A piece of furniture: an empty object on the floor at `at`, turned by `yaw`.
GameObject& Piece(platform::Scene& scene, const std::string& name, Vector3 at, float yaw = 0) {
    // The root's scale is left alone, so the sizes given to Part are not multiplied by anything
    // above them.
    GameObject& o = scene.CreateObject(name);
    o.SetLayer(Layers::Furniture);
    o.transform().SetPosition(at);
    o.transform().SetEulerAngles({0, yaw, 0});
    return o;
}

// A box of it; a solid one stops the player (Crone's walkable mesh is left as it was).
GameObject& Part(GameObject& piece, const char* name, Vector3 centre, Vector3 size, const Material& look,
                 bool solid = false) {
    GameObject& p = GameObject::Create(piece.name() + " " + name, &piece.transform());
    p.SetLayer(Layers::Furniture);
    // The box is placed by its middle, so a part standing on the floor needs half its height as
    // its y: the basin's pedestal is 0.8 high and sits at 0.4.
    p.transform().SetLocalPosition(centre);
    p.transform().SetLocalScale(size);
    if (solid) p.AddComponent<platform::BoxCollider>();
    p.AddComponent<platform::MeshRenderer>(content::Meshes::Box(), look);
    return p;
}

void Bathroom(platform::Scene& s) {
    // A bath along the south wall: enamel sides round a dark hollow, on iron feet.
    GameObject& bath = Piece(s, "Bath", {13.4f, 0, 8.52f});
    const float w = 1.7f, d = 0.72f, h = 0.58f, rim = 0.07f;
    Part(bath, "Bottom", {0, 0.16f, 0}, {w - 0.1f, 0.06f, d - 0.1f}, kEnamel, true);
    for (float side : {-1.f, 1.f}) {
        // Half the rim is taken off so that the outer face lands exactly on d / 2: 0.36 - 0.035
        // puts the middle at 0.325. The walls run from 0.14, the height of the feet, up to 0.72.
        Part(bath, "Side", {0, 0.14f + h / 2, side * (d / 2 - rim / 2)}, {w, h, rim}, kEnamel, true);
        // Shorter by two rims, so that the ends fit between the sides without overlapping them.
        Part(bath, "End", {side * (w / 2 - rim / 2), 0.14f + h / 2, 0}, {rim, h, d - 2 * rim}, kEnamel, true);
        for (float z : {-1.f, 1.f})
            Part(bath, "Foot", {side * (w / 2 - 0.15f), 0.07f, z * (d / 2 - 0.1f)}, {0.08f, 0.14f, 0.08f}, kIron);
    }
    // A thin sheet from 0.19 to 0.21, lying right on the bottom, whose top is at 0.19.
    Part(bath, "Water", {0, 0.2f, 0}, {w - 2 * rim, 0.02f, d - 2 * rim}, kGlass);
    Part(bath, "Tap", {w / 2 - 0.12f, 0.14f + h + 0.08f, 0}, {0.04f, 0.16f, 0.04f}, kIron);

    // A basin on a pedestal by the door, a dim mirror over it.
    GameObject& basin = Piece(s, "Basin", {11.2f, 0, 11.6f});
    Part(basin, "Pedestal", {0, 0.4f, 0}, {0.18f, 0.8f, 0.18f}, kEnamel, true);
    Part(basin, "Bowl", {0, 0.84f, 0.02f}, {0.56f, 0.1f, 0.42f}, kEnamel, true);
    Part(basin, "Tap", {0, 0.96f, 0.17f}, {0.03f, 0.14f, 0.03f}, kIron);
    Part(basin, "Mirror Frame", {0, 1.6f, 0.27f}, {0.5f, 0.66f, 0.03f}, kFrame);
    // Faces -Z, away from the wall: the glass reaches z 0.24 and the frame 0.255, so the glass
    // stands proud of the frame and is not hidden in it.
    Part(basin, "Mirror", {0, 1.6f, 0.25f}, {0.42f, 0.58f, 0.02f}, kGlass);
}

void Kitchen(platform::Scene& s) {
    // An iron range against the west wall with its flue up into the ceiling.
    GameObject& stove = Piece(s, "Stove", {0.45f, 0, 7.0f}, 90);
    Part(stove, "Body", {0, 0.42f, 0}, {0.9f, 0.84f, 0.6f}, kIron, true);
    Part(stove, "Top", {0, 0.86f, 0}, {0.94f, 0.04f, 0.64f}, {.color = {0.2f, 0.2f, 0.2f, 1}, .roughness = 0.3f});
    Part(stove, "Oven Door", {0.18f, 0.4f, 0.31f}, {0.36f, 0.36f, 0.02f}, {.color = {0.16f, 0.15f, 0.14f, 1}, .roughness = 0.3f});
    Part(stove, "Pot", {-0.2f, 0.98f, 0}, {0.24f, 0.2f, 0.24f}, {.color = {0.3f, 0.3f, 0.32f, 1}, .roughness = 0.3f});
    Part(stove, "Flue", {0.25f, 1.9f, -0.15f}, {0.14f, 2.1f, 0.14f}, kIron);
    // Cupboards along the south wall, east of the door to the living room.
    GameObject& cupboards = Piece(s, "Cupboards", {4.75f, 0, 6.42f});
    Part(cupboards, "Body", {0, 0.43f, 0}, {2.1f, 0.86f, 0.6f}, kPaintedWood, true);
    Part(cupboards, "Worktop", {0, 0.88f, 0.01f}, {2.16f, 0.05f, 0.64f}, kDarkWood, true);
    // Doors 0.66 wide at steps of 0.7 leave gaps of 0.04 between them, and the three together stay
    // within the body's 2.1.
    for (float x : {-0.7f, 0.0f, 0.7f}) {
        Part(cupboards, "Door", {x, 0.42f, 0.305f}, {0.66f, 0.7f, 0.02f}, kPaintedWood);
        Part(cupboards, "Knob", {x + 0.25f, 0.6f, 0.32f}, {0.03f, 0.03f, 0.03f}, kIron);
    }
    Part(cupboards, "Wall Cupboard", {0.3f, 1.9f, -0.12f}, {1.4f, 0.7f, 0.35f}, kPaintedWood);
}

void Chair(platform::Scene& s, const std::string& name, Vector3 at, float yaw) {
    GameObject& chair = Piece(s, name, at, yaw);
    // The back is at negative z, so a chair faces its own +Z and the yaw says where the sitter
    // looks. No part is solid, so chairs never stop the player.
    Part(chair, "Seat", {0, 0.45f, 0}, {0.45f, 0.05f, 0.45f}, kDarkWood);
    Part(chair, "Back", {0, 0.75f, -0.2f}, {0.45f, 0.55f, 0.04f}, kDarkWood);
    for (float x : {-0.19f, 0.19f})
        for (float z : {-0.19f, 0.19f}) Part(chair, "Leg", {x, 0.215f, z}, {0.04f, 0.43f, 0.04f}, kDarkWood);
}

// A framed picture on a wall, its face `inward` into the room; the canvas a dark smudge of a portrait.
void Picture(platform::Scene& s, const std::string& name, Vector3 at, float yaw, float width, float height) {
    GameObject& picture = Piece(s, name, at, yaw);
    // The origin is the middle of the picture's back, not a point on the floor. The layers follow
    // one another outwards along +Z: frame to 0.04, canvas to 0.05, face to 0.0545, so none is
    // buried in the one behind it.
    Part(picture, "Frame", {0, 0, 0.02f}, {width, height, 0.04f}, kFrame);
    Part(picture, "Canvas", {0, 0, 0.045f}, {width - 0.1f, height - 0.1f, 0.01f},
         {.color = {0.22f, 0.18f, 0.13f, 1}, .texture = content::Textures::PlasterTexture(), .roughness = 0.6f});
    Part(picture, "Face", {0, height * 0.1f, 0.052f}, {width * 0.25f, height * 0.3f, 0.005f},
         {.color = {0.5f, 0.42f, 0.32f, 1}, .roughness = 0.6f});
}

void Wardrobe(platform::Scene& s) {
    GameObject& w = Piece(s, "Wardrobe", {4.1f, L::kUpperFloorY, 11.62f}, 180);
    Part(w, "Body", {0, 1.0f, 0}, {1.1f, 2.0f, 0.55f}, kDarkWood, true);
    Part(w, "Cornice", {0, 2.04f, 0}, {1.2f, 0.08f, 0.6f}, kDarkWood);
    for (float x : {-0.27f, 0.27f}) {
        Part(w, "Door", {x, 1.05f, 0.285f}, {0.52f, 1.8f, 0.02f}, kDarkWood);
        // 0.15 of the door's offset is about 0.04, which puts the two handles side by side at the
        // gap where the doors meet.
        Part(w, "Handle", {x * 0.15f, 1.1f, 0.3f}, {0.02f, 0.12f, 0.02f}, kIron);
    }
}

// Splintered boards round the hole in the storeroom's floor, snapped short and hanging down into it.
void BrokenBoards(platform::Scene& s) {
    const L::Rect hole = L::TheDrop().hole;
    // The root stands at x and z zero without a turn, so the hole's house coordinates can be used
    // below as local ones.
    GameObject& boards = Piece(s, "Broken Boards", {0, L::kUpperFloorY, 0});
    const float y = -0.03f;
    struct Stub {
        Vector3 at;
        Vector3 size;
        Vector3 tilt;
    };
    // The sign of a tilt depends on the edge: the end over the hole must go down. Boards on the
    // minZ edge therefore turn by a positive x and those on maxZ by a negative one; on minX the z
    // turn is negative, on maxX positive. None is solid, so they don't bar the hole.
    const Stub stubs[] = {
        {{hole.minX + 0.5f, y, hole.minZ + 0.2f}, {0.16f, 0.025f, 0.45f}, {18, 0, 4}},
        {{hole.minX + 1.3f, y, hole.minZ + 0.12f}, {0.15f, 0.025f, 0.3f}, {28, 0, -6}},
        {{hole.maxX - 0.4f, y, hole.maxZ - 0.25f}, {0.16f, 0.025f, 0.55f}, {-22, 0, 3}},
        {{hole.minX + 0.9f, y, hole.maxZ - 0.15f}, {0.15f, 0.025f, 0.35f}, {-35, 0, 0}},
        {{hole.minX + 0.15f, y, hole.minZ + 1.5f}, {0.4f, 0.025f, 0.16f}, {0, 0, -25}},
        {{hole.maxX - 0.2f, y, hole.minZ + 1.1f}, {0.3f, 0.025f, 0.15f}, {0, 0, 30}},
    };
    for (const Stub& stub : stubs)
        Part(boards, "Board", stub.at, stub.size, kBoard).transform().SetLocalEulerAngles(stub.tilt);
}

}  // namespace

void AddHouseFurnishings(platform::Scene& scene) {
    Bathroom(scene);
    Kitchen(scene);
    Wardrobe(scene);
    BrokenBoards(scene);
    Chair(scene, "Kitchen Chair", {3.0f, 0, 10.15f}, 180);
    Chair(scene, "Living Chair", {3.2f, 0, 2.05f}, 0);
    Chair(scene, "Guest Chair", {3.0f, L::kUpperFloorY, 5.4f}, 160);
    // Walls are centred on their grid lines, so half the thickness reaches the surface, and the
    // extra millimetre keeps a frame's back from flickering against it.
    const float up = L::kUpperFloorY, inner = L::kWallThickness / 2 + 0.001f;
    Picture(scene, "Living Picture", {3.0f, 1.7f, inner}, 0, 0.7f, 0.9f);
    // The sign of inner and the yaw go together: plus with 90 hangs on the east side of the wall
    // and looks east, minus with -90 on the west side and looks west.
    Picture(scene, "Hall Picture", {6 + inner, 1.65f, 6.0f}, 90, 0.5f, 0.7f);
    Picture(scene, "Landing Picture", {6 + inner, up + 1.7f, 6.5f}, 90, 0.8f, 0.6f);
    Picture(scene, "Guest Picture", {6 - inner, up + 1.6f, 1.2f}, -90, 0.5f, 0.6f);
    Picture(scene, "Child Picture", {16 - inner, up + 1.5f, 9.2f}, -90, 0.4f, 0.5f);
}

}  // namespace scenes

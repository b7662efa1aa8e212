#pragma once

namespace scenes {

// The object layers every scene uses. Rays skip layer 2 by default, so every
// trigger volume lives there; the head test of a crouched player looks only
// at Furniture, so low furniture must be on it and walls must not.
struct Layers {
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;  // trigger volumes (creaking boards, bell, hiding spots)
    static constexpr int Player = 3;         // the player's body and foot
    static constexpr int UI = 5;
    static constexpr int House = 6;      // floors, walls, ceilings, stairs: static level geometry
    static constexpr int Furniture = 7;  // beds, tables, shelves: what a crouched head bumps into
    static constexpr int Items = 8;      // carryable items
    static constexpr int Doors = 9;      // door leaves, cabinet doors, safes
    static constexpr int Enemy = 10;     // the hunter and the other enemies
    static constexpr int Props = 11;     // loose boxes, plates and bottles that physics moves
    static constexpr int MapMarks = 12;  // what training draws on the minimap; no other camera shows it

    static constexpr int Mask(int layer) { return 1 << layer; }
};

}  // namespace scenes

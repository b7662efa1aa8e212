#pragma once

#include <string>

namespace scenes {

// How hard the house is: normal is the game as designed; easy and hard scale
// what Crone senses and how fast she moves, and how many days there are.
enum class Difficulty { Easy = 0, Normal = 1, Hard = 2 };

struct DifficultyTuning {
    float sightRange = 1;    // times her detection range
    float sightAngle = 1;    // times her view cone
    float hearingRange = 0;  // metres she hears a noise within; 0 for anywhere in the house
    float speed = 1;         // times her walking and chasing speed
    int days = 5;
};

class DifficultyLevels {
public:
    // The stored choice ("Difficulty": 0 easy, 1 normal, 2 hard); normal when
    // none is stored or the number is none of these.
    static Difficulty Stored();
    static const DifficultyTuning& Tuning(Difficulty level);
    // The name a player reads, in Chinese and English ("困难 Hard").
    static std::string Name(Difficulty level);
};

}  // namespace scenes

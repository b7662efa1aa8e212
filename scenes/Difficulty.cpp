#include "scenes/Difficulty.h"

#include "platform/core/StoredSettings.h"

namespace scenes {

Difficulty DifficultyLevels::Stored() {
    const int stored = platform::StoredSettings::GetInt("Difficulty", static_cast<int>(Difficulty::Normal));
    if (stored == static_cast<int>(Difficulty::Easy)) return Difficulty::Easy;
    if (stored == static_cast<int>(Difficulty::Hard)) return Difficulty::Hard;
    return Difficulty::Normal;
}

const DifficultyTuning& DifficultyLevels::Tuning(Difficulty level) {
    // Easy: she sees two thirds as far through a narrower cone, hears only
    // what happens within a room or two and walks slower, over seven days.
    // Hard: she sees a third farther through a wider cone and is quicker,
    // and there are three days.
    static const DifficultyTuning easy{.sightRange = 0.65f, .sightAngle = 0.8f, .hearingRange = 10, .speed = 0.85f, .days = 7};
    static const DifficultyTuning normal{};
    static const DifficultyTuning hard{.sightRange = 1.3f, .sightAngle = 1.15f, .hearingRange = 0, .speed = 1.15f, .days = 3};
    switch (level) {
        case Difficulty::Easy: return easy;
        case Difficulty::Hard: return hard;
        case Difficulty::Normal: break;
    }
    return normal;
}

std::string DifficultyLevels::Name(Difficulty level) {
    switch (level) {
        case Difficulty::Easy: return "简单 Easy";
        case Difficulty::Hard: return "困难 Hard";
        case Difficulty::Normal: break;
    }
    return "普通 Normal";
}

}  // namespace scenes

#pragma once

#include <string>
#include <string_view>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Behaviour.h"

namespace platform {

// A state machine reduced to what the game asks of it: named states, each
// playing one clip, switched by name.
class Animator : public Behaviour {
public:
    void AddState(std::string name, AnimationClip clip);
    bool HasState(std::string_view name) const { return player_.Find(name) != nullptr; }
    // Switches to the state; a state already running goes on, a finished one
    // starts over. A missing state logs a warning and changes nothing.
    void Play(std::string_view name);
    // Empty before the first Play.
    const std::string& currentState() const { return current_; }

    // Engine side.
    void Sample(float deltaTime) { player_.Step(deltaTime); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ClipPlayer player_;
    std::string current_;
};

}  // namespace platform

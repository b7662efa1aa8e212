#pragma once

namespace platform {

// A platform kind that takes part in the frame (physics, navigation,
// animation, audio, rendering, widgets). Systems are created on first use
// and stepped in ascending order().
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual int order() const = 0;

    // After input, before the per-frame steps (widget pointer events).
    virtual void BeforeUpdate() {}
    // After the timed sequences, before the late steps (agents, animation).
    virtual void AfterUpdate() {}
    // After the late steps (look-at constraints, audio listener).
    virtual void AfterLateUpdate() {}
    // One fixed step of `step` seconds of game time (physics and contacts).
    virtual void FixedStep(float /*step*/) {}
    // After deferred destruction and any scene load.
    virtual void Render() {}
    // The scene's builder has run and its creation steps are done.
    virtual void SceneLoaded() {}
    // The scene is about to be torn down; drop everything of it.
    virtual void SceneUnloading() {}
};

}  // namespace platform

/*
 * Drives sound tests on a clock of fixed 0.02 s frames and builds the objects that meet in them:
 * kinematic boxes placed by their transform and the volumes they enter. A test loads a scene,
 * advances the clock, moves a box, then reads the audio system's list of plays or the engine's
 * log.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/internal/AudioSystem.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "support/SceneFixture.h"

// The scene fixture at 50 frames a second, one physics step a frame.
class NoiseFixture : public ::testing::Test, public test_support::SceneFixture {
public:
    void Run(int frames) { Frames(frames, 0.02f); }
    // The 1e-4 margin absorbs rounding in the summed frame times, so a clock at 0.99999 counts as
    // 1.0. A time already passed runs no frame.
    void RunUntil(float gameTime) {
        while (platform::Time::time() < gameTime - 1e-4f) engine.RunFrame(0.02f);
    }
    platform::AudioSystem& audio() { return engine.System<platform::AudioSystem>(); }
    int PlaysOf(const std::string& clip) {
        int n = 0;
        for (const auto& p : audio().plays()) n += p.clip == clip;
        return n;
    }
    const std::vector<platform::Log::Line>& logLines() { return engine.log().lines(); }

    // A box moved by its transform, seen by trigger volumes.
    static platform::GameObject& Mover(platform::Scene& s, const std::string& name, platform::Vector3 pos,
                                       const std::string& tag = "Untagged") {
        auto& o = s.CreateObject(name);
        o.SetTag(tag);
        o.transform().SetPosition(pos);
        o.AddComponent<platform::BoxCollider>().SetSize({0.3f, 0.3f, 0.3f});
        // Kinematic, so gravity leaves it where SetPosition puts it.
        o.AddComponent<platform::Rigidbody>().SetKinematic(true);
        return o;
    }
    // The box is not made a trigger here; the bell and floor tests check that the sound component
    // does that.
    static platform::BoxCollider& Volume(platform::Scene& s, const std::string& name, platform::Vector3 pos,
                                         platform::Vector3 size) {
        auto& o = s.CreateObject(name);
        o.transform().SetPosition(pos);
        o.SetLayer(2);
        auto& box = o.AddComponent<platform::BoxCollider>();
        box.SetSize(size);
        return box;
    }
};

// Silent clips of an exact length for the null device.
inline const platform::AudioClip& TestClip(const char* name, float seconds) {
    // Owns the clips until the program ends. Each sits behind a unique_ptr, so returned references
    // survive the vector's growth.
    static std::vector<std::unique_ptr<platform::AudioClip>> kept;
    kept.push_back(std::make_unique<platform::AudioClip>(
        name, 100, std::vector<float>(static_cast<std::size_t>(seconds * 100), 0.0f)));
    return *kept.back();
}

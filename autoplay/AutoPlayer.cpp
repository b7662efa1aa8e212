/*
 * Plays the game by feeding it input each frame, either throughout or only while the menu's
 * attract mode runs. Feed goes by the scene: the menu gets a timed key press, other scenes get
 * fresh senses and then PlayTasks, which takes one task at a time from the plan of the house or
 * the yard and has the runner carry it out. They steer through driver_, whose Apply at the end of
 * Feed is handed the frame's input.
 */
#include "autoplay/AutoPlayer.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "autoplay/HouseKnowledge.h"
#include "autoplay/HousePlan.h"
#include "autoplay/YardPlan.h"
#include "menus/AttractMode.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

namespace autoplay {

namespace {

constexpr std::array<std::string_view, 2> kYardTags{"Sword", "Pliers"};
// The menu's start button has the focus when it opens; give it a moment to settle first.
constexpr float kMenuPause = 1.5f;
constexpr float kMenuRetry = 5;

}  // namespace

// The subscription holds this, so the destructor must end it. The callback only sets a flag; the
// new scene is taken up in the next Feed that plays.
AutoPlayer::AutoPlayer(bool always) : always_(always) {
    platform::SceneManager::sceneLoaded().Subscribe(this, [this](int) { sceneChanged_ = true; });
}

AutoPlayer::~AutoPlayer() { platform::SceneManager::sceneLoaded().Unsubscribe(this); }

void AutoPlayer::StartScene(platform::Engine& engine) {
    platform::Scene& scene = engine.scene();
    sceneChanged_ = false;
    sceneIndex_ = scene.buildIndex();
    sceneStart_ = platform::Time::time();
    runner_.Abandon();
    doors_.Reset();
    evasion_ = {};
    trap_ = {};
    house_.reset();
    yard_.reset();
    if (sceneIndex_ == 1) house_ = std::make_unique<HousePlan>(scene);
    if (sceneIndex_ == 2) yard_ = std::make_unique<YardPlan>(scene);
}

void AutoPlayer::Feed(platform::Engine& engine, platform::Input& input) {
    const bool attract = !always_ && menus::AttractMode::Playing();
    if (attract && menus::AttractMode::PersonActed()) {
        // Whoever pressed it wants the menu, not the key's own meaning.
        driver_.Release(input);
        driving_ = false;
        menus::AttractMode::End();
        return;
    }
    if (!always_ && !attract) {
        if (driving_) driver_.Release(input);
        driving_ = false;
        return;
    }
    driving_ = true;
    // The flag catches a reload of the same scene, where the index alone would show no change.
    if (sceneChanged_ || engine.scene().buildIndex() != sceneIndex_) StartScene(engine);
    const float now = platform::Time::time();
    const float dt = platform::Time::unscaledDeltaTime();
    if (sceneIndex_ == 0) {
        PlayMenu(now);
    } else {
        platform::Scene& scene = engine.scene();
        const auto tags = sceneIndex_ == 2 ? std::span<const std::string_view>(kYardTags) : HouseKnowledge::ItemTags();
        senses_.Update(scene, tags, sceneIndex_ == 2 ? "Madman" : "Crone", now);
        PlayTasks(engine, now);
    }
    driver_.Apply(input, senses_.pose(), dt);
}

// Presses repeat for as long as the menu stays, at least 5 s apart: after one at 11.5 s the next
// comes no sooner than 16.5 s.
void AutoPlayer::PlayMenu(float now) {
    if (now - sceneStart_ < kMenuPause || now - lastMenuPress_ < kMenuRetry) return;
    lastMenuPress_ = now;
    driver_.Tap(platform::Key::Return);
}

void AutoPlayer::PlayTasks(platform::Engine& engine, float now) {
    platform::Scene& scene = engine.scene();
    // Ahead of the early returns below, so the plan gets the senses even in frames lost to the
    // trap or the hunter.
    if (house_) house_->Notice(senses_);
    // The madman never stops running at the player: the yard is crossed at a run.
    driver_.SetSprint(yard_ != nullptr);
    // The house's hunter comes first; the yard's madman never stops, so there is nothing to do but go on.
    // Caught by the feet, nothing else can be done.
    if (house_ && trap_.Step(scene, senses_, driver_, now)) {
        runner_.Abandon();
        return;
    }
    if (house_ && evasion_.Step(scene, senses_, driver_, now)) {
        runner_.Abandon();
        return;
    }
    // Unlike the two cases above, a fight doesn't abandon the task; the runner just isn't stepped
    // this frame.
    if (yard_ && yard_->Fight(senses_, driver_, now)) return;
    if (!runner_.busy()) {
        Task task = house_ ? house_->Next(senses_) : yard_ ? yard_->Next(senses_) : Task{};
        if (!house_ && !yard_) return;
        if (task.what != lastTask_) platform::Log::Info("Autoplay: " + task.what);
        lastTask_ = task.what;
        // Moves the task away, so its name has to be logged and kept before this.
        runner_.Start(std::move(task), now);
        doors_.Reset();
    }
    if (runner_.walking() && runner_.heading() && doors_.Handle(senses_, driver_, *runner_.heading(), now)) return;
    std::optional<TaskEnd> end = runner_.Step(scene, senses_, driver_, now);
    // A blocked door overrides the step's result: the task is dropped and the plan hears of it as
    // Unreached.
    if (runner_.walking() && doors_.blocked()) {
        runner_.Abandon();
        end = TaskEnd::Unreached;
    }
    if (!end) return;
    if (*end != TaskEnd::Done) {
        const platform::Vector3 at = senses_.pose().feet;
        char where[64];
        std::snprintf(where, sizeof where, " from %.1f %.1f %.1f", at.x, at.y, at.z);
        platform::Log::Info(std::string("Autoplay: ") +
                            (*end == TaskEnd::Unreached ? "could not get there" : "could not aim") + where);
    }
    if (house_) house_->Finished(*end, senses_);
    if (yard_) yard_->Finished(*end, senses_);
}

}  // namespace autoplay

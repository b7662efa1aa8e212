/*
 * Checks how the chase music follows the hunter's state: it fades in while she chases the player,
 * and fades out and stops in other states. MusicWorld builds the scene, and each test then writes
 * a state and runs one frame at a time, reading the volume after each step. The flags that shape
 * the scene must be set before Load.
 */
#include <gtest/gtest.h>

#include <vector>

#include "hunter/ChaseMusicManager.h"
#include "hunter/Crone_AI.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "support/SceneFixture.h"

namespace {

using hunter::AIState;
using hunter::ChaseMusicManager;

constexpr float kDt = 0.05f;  // a 0.2 s fade takes four frames

// The hunter is switched off: the tests drive its state by hand, which is all
// the music reads.
struct MusicWorld : test_support::SceneFixture {
    // 80000 samples at 8000 a second last 10 s, far longer than any run here, so the tune does not
    // reach its end.
    platform::AudioClip theme{"theme", 8000, std::vector<float>(80000, 0.1f)};
    hunter::Crone_AI* crone = nullptr;
    ChaseMusicManager* music = nullptr;
    bool withCrone = true;
    bool withTheme = true;
    bool assignTarget = true;

    // Hides the fixture's own Load, which it calls by its qualified name. The closing frame lets
    // the manager set itself up before a test looks at its source. Without a hunter, crone stays
    // null and FrameIn must not be used.
    void Load() {
        SceneFixture::Load([this](platform::Scene& s) {
            if (withCrone) {
                platform::GameObject& o = s.CreateObject("Crone");
                crone = &o.AddComponent<hunter::Crone_AI>();
                crone->SetEnabled(false);
            }
            music = &s.CreateObject("ChaseMusic").AddComponent<ChaseMusicManager>();
            if (withTheme) music->chaseMusic = &theme;
            if (assignTarget) music->targetEnemy = crone;
        });
        Frame();
    }
    void Frame() { engine.RunFrame(kDt); }
    // The state is written before the frame, so the manager reacts within it; the disabled hunter
    // does not overwrite it.
    void FrameIn(AIState state) {
        crone->currentState = state;
        Frame();
    }
    platform::AudioSource& source() { return *music->musicSource; }
};

// One frame is 0.05 / 0.2 = a quarter of the fade, so the volume reads 0.25 after the first chase
// frame and 0.75 after the first frame of the attack. Four more frames finish each fade with one
// to spare.
TEST(ChaseMusic, FadesInWhileChasingThePlayerAndOutAndStopsOtherwise) {
    MusicWorld w;
    w.Load();
    EXPECT_TRUE(w.source().loop);
    EXPECT_FALSE(w.source().playOnAwake);
    EXPECT_EQ(w.source().volume, 0);
    w.FrameIn(AIState::ChasingSound);
    EXPECT_FALSE(w.music->isPlayingChaseMusic) << "chasing a noise is no chase";

    w.FrameIn(AIState::ChasingPlayer);
    EXPECT_TRUE(w.source().isPlaying());
    EXPECT_EQ(w.source().clip, &w.theme);
    EXPECT_NEAR(w.source().volume, 0.25f, 1e-5f);
    EXPECT_TRUE(w.engine.log().Contains("ChaseMusicManager: 开始播放追逐音乐（淡入）"));
    for (int i = 0; i < 4; ++i) w.FrameIn(AIState::ChasingPlayer);
    EXPECT_EQ(w.source().volume, 1);

    w.FrameIn(AIState::Attacking);
    EXPECT_FALSE(w.music->isPlayingChaseMusic) << "an attack ends the music";
    EXPECT_TRUE(w.engine.log().Contains("ChaseMusicManager: 停止播放追逐音乐（淡出）"));
    EXPECT_NEAR(w.source().volume, 0.75f, 1e-5f);
    for (int i = 0; i < 4; ++i) w.FrameIn(AIState::Attacking);
    EXPECT_EQ(w.source().volume, 0);
    EXPECT_FALSE(w.source().isPlaying());
}

// One frame reaches 0.25, and the first step out leaves 0.25 * 0.75 = 0.1875: the fade scales the
// volume reached and does not start from 1.
TEST(ChaseMusic, AOneFrameChaseFadesOutFromTheVolumeReached) {
    MusicWorld w;
    w.Load();
    w.FrameIn(AIState::ChasingPlayer);
    const float reached = w.source().volume;
    ASSERT_GT(reached, 0);
    w.FrameIn(AIState::Patrolling);
    // The first step of the fade-out runs in the frame it starts.
    EXPECT_NEAR(w.source().volume, reached * 0.75f, 1e-5f);
    for (int i = 0; i < 4; ++i) w.Frame();
    EXPECT_EQ(w.source().volume, 0);
    EXPECT_FALSE(w.source().isPlaying());
}

// Two frames out bring 1 down to 0.5, and the first frame back in gives 0.5 + 0.25 * 0.5 = 0.625.
TEST(ChaseMusic, AChaseResumedWithinTheFadeNeverStopsTheSource) {
    MusicWorld w;
    w.Load();
    for (int i = 0; i < 5; ++i) w.FrameIn(AIState::ChasingPlayer);
    const float playedFor = w.source().time();
    w.FrameIn(AIState::AlertIdle);
    w.FrameIn(AIState::AlertIdle);
    const float left = w.source().volume;
    ASSERT_NEAR(left, 0.5f, 1e-5f);
    w.FrameIn(AIState::ChasingPlayer);
    EXPECT_TRUE(w.source().isPlaying());
    EXPECT_GT(w.source().time(), playedFor) << "the tune goes on, not from its start";
    EXPECT_NEAR(w.source().volume, left + 0.25f * (1 - left), 1e-5f) << "fades in from where the fade-out was";
    // Runs past the moment the interrupted fade-out would have ended, as one still running would
    // stop the source then.
    for (int i = 0; i < 6; ++i) {
        w.FrameIn(AIState::ChasingPlayer);
        EXPECT_TRUE(w.source().isPlaying());
    }
    EXPECT_EQ(w.source().volume, 1);
}

TEST(ChaseMusic, WithoutATuneEveryChaseFrameWarnsAndNothingPlays) {
    MusicWorld w;
    w.withTheme = false;
    w.Load();
    for (int i = 0; i < 3; ++i) w.FrameIn(AIState::ChasingPlayer);
    EXPECT_EQ(w.engine.log().Count("ChaseMusicManager: 未设置追逐音乐！"), 3u);
    EXPECT_FALSE(w.music->isPlayingChaseMusic);
    EXPECT_FALSE(w.source().isPlaying());
}

TEST(ChaseMusic, FindsTheHunterItselfOrSaysItCannot) {
    MusicWorld found;
    found.assignTarget = false;
    found.Load();
    EXPECT_EQ(found.music->targetEnemy, found.crone);
    EXPECT_TRUE(found.engine.log().Contains("ChaseMusicManager: 自动找到 Crone_AI 组件"));
    MusicWorld w;
    w.withCrone = false;
    w.Load();
    EXPECT_TRUE(w.engine.log().Contains("ChaseMusicManager: 场景中未找到 Crone_AI 组件！"));
    EXPECT_TRUE(w.engine.log().Contains("ChaseMusicManager: 未指定目标敌人且自动查找失败！请手动分配 Crone_AI 引用。"));
    // Plain frames, as there is no hunter to hold a state; the manager must get through them with
    // no target.
    for (int i = 0; i < 3; ++i) w.Frame();
    EXPECT_FALSE(w.music->isPlayingChaseMusic);
}

}  // namespace

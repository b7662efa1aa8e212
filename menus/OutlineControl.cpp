#include "menus/OutlineControl.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/StoredSettings.h"
#include "platform/render/Outline.h"

namespace menus {

namespace {

const char* StateWord(bool enabled) { return enabled ? "启用" : "禁用"; }

std::vector<platform::Outline*> FindAllOutlines() {
    return platform::Scene::Current().FindObjectsOfType<platform::Outline>(true);
}

// The scene-loaded subscription belongs to the run, not to any one instance.
const int kRunWideSubscriber = 0;

}  // namespace

void OutlineControl::ForgetEarlierRun() {
    // Scene-loaded handlers end with their run: without ours this run has initialised nothing yet, and what
    // the statics hold is an earlier run's (tests start many in one process). Before the first initialisation
    // a choice lives in the store alone, so forgetting it here loses nothing.
    if (platform::SceneManager::sceneLoaded().IsSubscribed(&kRunWideSubscriber)) return;
    globalOutlineState.reset();
    isMonitoring = false;
    allOutlines.clear();
}

void OutlineControl::Awake() {
    ForgetEarlierRun();
    if (!isMonitoring) Initialize();
    ApplyToAll();
}

void OutlineControl::Initialize() {
    using platform::StoredSettings;
    globalOutlineState = StoredSettings::HasKey("OutlineEnabled") ? StoredSettings::GetInt("OutlineEnabled", 0) == 1
                                                                  : defaultEnabled;
    platform::SceneManager::sceneLoaded().Subscribe(&kRunWideSubscriber, [](int) {
        // The set still names the outlines of the scene just torn down.
        allOutlines.clear();
        ApplyToAll();
    });
    isMonitoring = true;
    StartCoroutine(Monitor());
    platform::Log::Info(std::string("OutlineControl: 监控系统已启动，当前状态 = ") + StateWord(*globalOutlineState));
}

void OutlineControl::ApplyToAll() {
    if (!globalOutlineState) return;
    const bool state = *globalOutlineState;
    const std::vector<platform::Outline*> outlines = FindAllOutlines();
    for (platform::Outline* o : outlines) {
        if (o->enabled() != state) o->SetEnabled(state);
        allOutlines.insert(o);
    }
    platform::Log::Info("OutlineControl: 已处理 " + std::to_string(outlines.size()) + " 个轮廓组件，状态 = " +
                        StateWord(state));
}

void OutlineControl::ManualRefresh() {
    allOutlines.clear();
    ApplyToAll();
}

platform::Routine OutlineControl::Monitor() {
    // Outlines only ever appear by being made, so the scene is searched only after one has been: a search
    // every frame would walk all its behaviours.
    std::optional<std::uint64_t> searchedAfter;
    for (;;) {
        co_await platform::NextFrame();
        if (!globalOutlineState || *globalOutlineState) continue;
        if (searchedAfter != platform::Outline::createdCount()) {
            searchedAfter = platform::Outline::createdCount();
            for (platform::Outline* o : FindAllOutlines()) {
                if (allOutlines.contains(o)) continue;
                if (o->enabled()) {
                    o->SetEnabled(false);
                    platform::Log::Info("OutlineControl: 已禁用新出现的轮廓组件 " + o->gameObject().name());
                }
                allOutlines.insert(o);
            }
        }
        // Destroyed components stay in memory until their scene goes, so asking them is safe here.
        std::erase_if(allOutlines, [](platform::Outline* o) { return o->destroyed(); });
    }
}

bool OutlineControl::GetGlobalOutlineState() {
    ForgetEarlierRun();
    if (globalOutlineState) return *globalOutlineState;
    return platform::StoredSettings::GetInt("OutlineEnabled", 0) == 1;
}

void OutlineControl::SetGlobalOutlineState(bool enabled) {
    ForgetEarlierRun();
    globalOutlineState = enabled;
    platform::StoredSettings::SetInt("OutlineEnabled", enabled ? 1 : 0);
    platform::StoredSettings::Save();
    platform::Log::Info(std::string("OutlineControl: 全局状态已设置为 ") + StateWord(enabled));
    for (platform::Outline* o : FindAllOutlines())
        if (o->enabled() != enabled) o->SetEnabled(enabled);
}

}  // namespace menus

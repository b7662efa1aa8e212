/*
 * Turns scene requests by index or name into a single pending slot on the current engine's
 * manager. The static calls go through Request, which checks the index against the registered
 * entries and stores it with an optional operation; no scene is built here. The engine side then
 * reads the pending index, looks up its builder and empties the slot with TakePending.
 */
#include "platform/core/SceneManager.h"

#include <algorithm>
#include <charconv>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

namespace {
int ResolveName(std::string_view name) {
    SceneManager& m = Engine::Current().scenes();
    int index = m.IndexOf(name);
    if (index < 0) Log::Error("Unknown scene: " + std::string(name));
    return index;
}
}  // namespace

void SceneManager::LoadScene(int buildIndex) {
    if (!Engine::Current().scenes().Request(buildIndex))
        Log::Error("Unknown scene index: " + std::to_string(buildIndex));
}

void SceneManager::LoadScene(std::string_view name) {
    int index = ResolveName(name);
    if (index >= 0) LoadScene(index);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<SceneLoadOperation>();
    if (!Engine::Current().scenes().Request(buildIndex, op)) {
        Log::Error("Unknown scene index: " + std::to_string(buildIndex));
        op->isDone = true;  // nothing will come; pollers must not wait forever
    }
    return op;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    int index = ResolveName(name);
    if (index >= 0) return LoadSceneAsync(index);
    auto op = std::make_shared<SceneLoadOperation>();
    op->isDone = true;
    return op;
}

Event<int>& SceneManager::sceneLoaded() { return Engine::Current().scenes().loaded_; }

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
    // Dropping the old entry first keeps each index unique; the new one goes to the back, so among
    // equal names IndexOf finds the earlier registration.
    std::erase_if(entries_, [&](const Entry& e) { return e.index == buildIndex; });
    entries_.push_back({buildIndex, std::move(name), std::move(builder)});
}

const SceneManager::Entry* SceneManager::Lookup(int index) const {
    for (const Entry& e : entries_)
        if (e.index == index) return &e;
    return nullptr;
}

bool SceneManager::Has(int buildIndex) const { return Lookup(buildIndex) != nullptr; }

int SceneManager::IndexOf(std::string_view name) const {
    for (const Entry& e : entries_)
        if (e.name == name) return e.index;
    // A registered name wins over a number: "3" means index 3 only if no scene is named "3" and
    // index 3 exists, while "3a" fails because parsing stops before the end.
    int index = -1;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), index);
    if (ec == std::errc() && end == name.data() + name.size() && Has(index)) return index;
    return -1;
}

const std::string& SceneManager::NameOf(int buildIndex) const {
    static const std::string none;
    const Entry* e = Lookup(buildIndex);
    return e ? e->name : none;
}

bool SceneManager::Request(int buildIndex, std::shared_ptr<SceneLoadOperation> op) {
    if (!Has(buildIndex)) return false;
    // A later request in the same frame wins; the earlier one is never done.
    if (pendingOp_ && pendingOp_ != op) pendingOp_->isDone = true;
    pending_ = buildIndex;
    pendingOp_ = std::move(op);
    if (pendingOp_) pendingOp_->progress = 0.9f;
    return true;
}

std::shared_ptr<SceneLoadOperation> SceneManager::TakePending() {
    // Read pending() before this call, as the index is lost here. The move empties pendingOp_, so
    // a later Request cannot mark the taken operation done.
    pending_ = -1;
    return std::move(pendingOp_);
}

const SceneManager::Builder& SceneManager::BuilderOf(int buildIndex) const {
    // An unknown index yields an empty function, which throws std::bad_function_call if called.
    static const Builder none;
    const Entry* e = Lookup(buildIndex);
    return e ? e->builder : none;
}

}  // namespace platform

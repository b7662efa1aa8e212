#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"

namespace platform {

class Scene;

// Progress of a background load; done once the scene has been swapped in.
struct SceneLoadOperation {
    bool isDone = false;
    float progress = 0;
};

// Scenes by build index and name. A load takes effect at the end of the
// frame that asks for it: the old scene is torn down, the builder fills the
// new one, and every creation step of it runs before its first frame.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void LoadScene(int buildIndex);
    static void LoadScene(std::string_view name);
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex);
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name);
    // Raised after a scene of the current run has loaded, with its build index; survives loads but not the
    // run, so a handler never reaches into the next engine's scenes.
    static Event<int>& sceneLoaded();

    // Engine side.
    void Register(int buildIndex, std::string name, Builder builder);
    bool Has(int buildIndex) const;
    int IndexOf(std::string_view name) const;  // -1 when unknown
    const std::string& NameOf(int buildIndex) const;
    int sceneCount() const { return static_cast<int>(entries_.size()); }
    // Queues a load for the end of the frame; false for an unknown scene.
    bool Request(int buildIndex, std::shared_ptr<SceneLoadOperation> op = nullptr);
    bool hasPending() const { return pending_ >= 0; }
    int pending() const { return pending_; }
    std::shared_ptr<SceneLoadOperation> TakePending();
    const Builder& BuilderOf(int buildIndex) const;

private:
    struct Entry {
        int index;
        std::string name;
        Builder builder;
    };
    const Entry* Lookup(int index) const;
    std::vector<Entry> entries_;
    int pending_ = -1;
    std::shared_ptr<SceneLoadOperation> pendingOp_;
    Event<int> loaded_;
};

}  // namespace platform

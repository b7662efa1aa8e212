// Heap allocations in steady frames of the real house: Crone on her round, the
// player walking to and fro. Every call of the malloc family counts, not only
// operator new. With CRONEHOUSE_ALLOC_WHERE=1 it also prints where the
// allocations of the steady frames come from (windowed, the game's own only). With --windowed the frames are
// drawn as the game's are (a 1280 x 720 window, the F3 overlay, the sound
// device); the GL driver's own allocations then count as well.
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "hunter/Crone_AI.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Window.h"
#include "platform/ui/DebugOverlay.h"
#include "player/PlayerMovement.h"
#include "scenes/Scenes.h"

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);
}

namespace {

// The rasteriser's threads allocate too while a frame is counted.
std::atomic<bool> counting = false;
bool recording = false;
bool splitting = false;  // telling the game's own allocations from the GL driver's
std::atomic<std::size_t> allocations = 0;
std::atomic<std::size_t> ownAllocations = 0;
void* executableBase = nullptr;

constexpr int kDepth = 8;
struct Site {
    void* frames[kDepth];
    int depth;
};
constexpr std::size_t kMaxSites = 200000;
Site* sites = nullptr;
std::atomic<std::size_t> siteCount = 0;
thread_local bool inside = false;

void* standardLibraryBase = nullptr;

// The game's own when its first caller past the C++ library (operator new) is the program itself, not the
// GL driver. Frames 0 to 2 are this function, Count and the allocator's entry point.
__attribute__((noinline)) bool CalledFromTheGame() {
    void* frames[8];
    const int depth = backtrace(frames, 8);
    for (int f = 3; f < depth; ++f) {
        Dl_info info{};
        if (!dladdr(frames[f], &info)) return false;
        if (info.dli_fbase != standardLibraryBase) return info.dli_fbase == executableBase;
    }
    return false;
}

__attribute__((noinline)) void Count() {
    if (!counting || inside) return;
    ++allocations;
    inside = true;
    const bool own = splitting && CalledFromTheGame();
    if (own) ++ownAllocations;
    if (recording && (own || !splitting)) {
        const std::size_t i = siteCount++;
        if (i < kMaxSites) sites[i].depth = backtrace(sites[i].frames, kDepth);
    }
    inside = false;
}

}  // namespace

extern "C" {
void* malloc(std::size_t n) { Count(); return __libc_malloc(n); }
void* calloc(std::size_t n, std::size_t size) { Count(); return __libc_calloc(n, size); }
void* realloc(void* p, std::size_t n) { Count(); return __libc_realloc(p, n); }
void free(void* p) { __libc_free(p); }
void* aligned_alloc(std::size_t alignment, std::size_t n) { Count(); return __libc_memalign(alignment, n); }
void* memalign(std::size_t alignment, std::size_t n) { Count(); return __libc_memalign(alignment, n); }
int posix_memalign(void** out, std::size_t alignment, std::size_t n) {
    Count();
    *out = __libc_memalign(alignment, n);
    return *out ? 0 : 12;  // ENOMEM
}
}

namespace {

constexpr float kDt = 1.0f / 60;

// Walks in a small circle in the bedroom, so the player keeps moving, turning and touching the
// furniture while Crone goes her round (a capture would make the frames a new day's, not steady ones).
void Walk(platform::Engine& engine, platform::Window* window) {
    engine.RunFrame(kDt, [&](platform::Input& in) {
        if (window) window->PumpEvents(in);
        in.SetAxisOverride("Vertical", 1.0f);
        in.SetAxisOverride("Mouse X", 1.0f);
    });
    if (window) window->Present();
}

void PrintSites() {
    std::map<std::string, int> bySite;
    for (std::size_t i = 0; i < std::min(siteCount.load(), kMaxSites); ++i) {
        // Addresses within their file, for addr2line: the program is position-independent.
        std::string key;
        for (int f = 1; f < sites[i].depth; ++f) {
            Dl_info info{};
            char line[512];
            if (dladdr(sites[i].frames[f], &info) && info.dli_fname)
                std::snprintf(line, sizeof line, "%s 0x%zx\n    ", info.dli_fname,
                              static_cast<std::size_t>(static_cast<char*>(sites[i].frames[f]) - static_cast<char*>(info.dli_fbase)) - 1);
            else
                std::snprintf(line, sizeof line, "? %p\n    ", sites[i].frames[f]);
            key += line;
        }
        ++bySite[key];
    }
    std::vector<std::pair<int, std::string>> sorted;
    for (auto& [key, n] : bySite) sorted.emplace_back(n, key);
    std::sort(sorted.rbegin(), sorted.rend());
    for (std::size_t i = 0; i < std::min<std::size_t>(sorted.size(), 25); ++i)
        std::printf("%d allocations from\n    %s\n", sorted[i].first, sorted[i].second.c_str());
}

void PrintFigures(const char* what, std::vector<std::size_t> perFrame) {
    if (perFrame.empty()) return;
    std::sort(perFrame.begin(), perFrame.end());
    const std::size_t n = perFrame.size();
    double total = 0;
    for (std::size_t a : perFrame) total += static_cast<double>(a);
    std::printf("%s: %.2f on average, median %zu, 99th percentile %zu, worst %zu (target 0)\n", what,
                total / static_cast<double>(n), perFrame[n / 2], perFrame[std::min(n - 1, n * 99 / 100)],
                perFrame.back());
}

}  // namespace

int main(int argc, char** argv) {
    const bool where = std::getenv("CRONEHOUSE_ALLOC_WHERE") != nullptr;
    const bool windowed = argc > 1 && std::string_view(argv[1]) == "--windowed";
    if (where) {
        sites = static_cast<Site*>(__libc_malloc(sizeof(Site) * kMaxSites));
        void* warm[2];
        backtrace(warm, 2);  // loads the unwinder before anything is recorded
    }
    std::unique_ptr<platform::Window> window;
    if (windowed) {
        std::string error;
        window = platform::Window::Open({.width = 1280, .height = 720, .visible = false}, error);
        if (!window) {
            std::printf("no window: %s\n", error.c_str());
            return 1;
        }
    }
    // As the game runs: a headless engine would otherwise keep a record of every sound for tests to read.
    platform::Engine engine({.headless = !windowed, .seed = 3, .keepSoundPlays = false});
    scenes::RegisterAll(engine.scenes());
    const int overlayOwner = 0;
    if (windowed)
        platform::SceneManager::sceneLoaded().Subscribe(&overlayOwner, [&](int) {
            engine.scene().CreateObject("DebugOverlay").AddComponent<platform::DebugOverlay>();
        });
    engine.LoadSceneNow(1);
    // The day's wake-up hands the player over and Crone starts her round; then
    // a few seconds more so that every pool and path has reached its size.
    auto* crone = engine.scene().FindObjectOfType<hunter::Crone_AI>(true);
    auto* player = engine.scene().FindObjectOfType<player::PlayerMovement>(true);
    auto started = [&] { return crone && crone->isActiveAndEnabled() && player && player->isActiveAndEnabled(); };
    int frame = 0;
    for (; frame < 60 * 5 && started(); ++frame) Walk(engine, window.get());  // the wake-up takes them away first
    for (; frame < 60 * 30 && !started(); ++frame) Walk(engine, window.get());
    for (int i = 0; i < 60 * 5; ++i, ++frame) Walk(engine, window.get());

    // Steady frames begin and end with the player in control and Crone in one
    // and the same state (her round, a chase, a search): a frame in which she
    // changes her mind, or a capture and the next day's wake-up, starts
    // sequences and is an event, not a steady frame.
    constexpr int kFrames = 600;
    int counted = 0;
    std::vector<std::size_t> all, own;  // a frame's allocations, every one and the game's own
    all.reserve(kFrames);
    own.reserve(kFrames);
    recording = where;
    splitting = windowed;
    auto baseOf = [](void* code) {
        Dl_info info{};
        return dladdr(code, &info) ? info.dli_fbase : nullptr;
    };
    executableBase = baseOf(reinterpret_cast<void*>(&Walk));
    standardLibraryBase = baseOf(reinterpret_cast<void*>(static_cast<void* (*)(std::size_t)>(&::operator new)));
    for (int tries = 0; counted < kFrames && tries < 60 * 600; ++tries, ++frame) {
        const bool before = started();
        const hunter::AIState state = crone->currentState;
        allocations = 0;
        ownAllocations = 0;
        counting = before;
        Walk(engine, window.get());
        counting = false;
        if (!before || !started() || crone->currentState != state) continue;
        ++counted;
        all.push_back(allocations);
        own.push_back(ownAllocations);
    }
    recording = false;
    std::printf("%s house steady frames (player walking, Crone on her round or a chase): %d\n",
                windowed ? "windowed" : "headless", counted);
    PrintFigures("heap allocations a steady house frame", all);
    if (windowed) PrintFigures("of which the game's own, not the GL driver's", own);
    if (where) PrintSites();
    return 0;
}

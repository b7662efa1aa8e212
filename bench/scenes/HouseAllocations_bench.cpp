// Heap allocations in steady frames of the real house: Crone on her round, the
// player walking to and fro. Every call of the malloc family counts, not only
// operator new. With CRONEHOUSE_ALLOC_WHERE=1 it also prints where the
// allocations of the steady frames come from.
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "hunter/Crone_AI.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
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

bool counting = false;
bool recording = false;
std::size_t allocations = 0;

constexpr int kDepth = 8;
struct Site {
    void* frames[kDepth];
    int depth;
};
constexpr std::size_t kMaxSites = 200000;
Site* sites = nullptr;
std::size_t siteCount = 0;
thread_local bool inside = false;

void Count() {
    if (!counting) return;
    ++allocations;
    if (!recording || inside || siteCount >= kMaxSites) return;
    inside = true;
    Site& s = sites[siteCount++];
    s.depth = backtrace(s.frames, kDepth);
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
void Walk(platform::Engine& engine, int) {
    engine.RunFrame(kDt, [](platform::Input& in) {
        in.SetAxisOverride("Vertical", 1.0f);
        in.SetAxisOverride("Mouse X", 1.0f);
    });
}

void PrintSites() {
    std::map<std::string, int> bySite;
    for (std::size_t i = 0; i < siteCount; ++i) {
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

}  // namespace

int main() {
    const bool where = std::getenv("CRONEHOUSE_ALLOC_WHERE") != nullptr;
    if (where) {
        sites = static_cast<Site*>(__libc_malloc(sizeof(Site) * kMaxSites));
        void* warm[2];
        backtrace(warm, 2);  // loads the unwinder before anything is recorded
    }
    platform::Engine engine({.headless = true, .seed = 3});
    scenes::RegisterAll(engine.scenes());
    engine.LoadSceneNow(1);
    // The day's wake-up hands the player over and Crone starts her round; then
    // a few seconds more so that every pool and path has reached its size.
    auto* crone = engine.scene().FindObjectOfType<hunter::Crone_AI>(true);
    auto* player = engine.scene().FindObjectOfType<player::PlayerMovement>(true);
    auto started = [&] { return crone && crone->isActiveAndEnabled() && player && player->isActiveAndEnabled(); };
    int frame = 0;
    for (; frame < 60 * 5 && started(); ++frame) Walk(engine, frame);  // the wake-up takes them away first
    for (; frame < 60 * 30 && !started(); ++frame) Walk(engine, frame);
    for (int i = 0; i < 60 * 5; ++i, ++frame) Walk(engine, frame);

    // Steady frames begin and end with the player in control and Crone in one
    // and the same state (her round, a chase, a search): a frame in which she
    // changes her mind, or a capture and the next day's wake-up, starts
    // sequences and is an event, not a steady frame.
    constexpr int kFrames = 600;
    int counted = 0;
    std::size_t worst = 0;
    std::size_t total = 0;
    recording = where;
    for (int tries = 0; counted < kFrames && tries < 60 * 600; ++tries, ++frame) {
        const bool before = started();
        const hunter::AIState state = crone->currentState;
        allocations = 0;
        counting = before;
        Walk(engine, frame);
        counting = false;
        if (!before || !started() || crone->currentState != state) continue;
        ++counted;
        worst = std::max(worst, allocations);
        total += allocations;
    }
    recording = false;
    std::printf("house steady frames (player walking, Crone on her round or a chase): %d\n", counted);
    std::printf("heap allocations a steady house frame: %.2f on average, %zu at most (target 0)\n",
                counted ? static_cast<double>(total) / counted : 0.0, worst);
    if (where) PrintSites();
    return 0;
}

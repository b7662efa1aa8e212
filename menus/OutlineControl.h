#pragma once

#include <optional>
#include <set>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

namespace platform {
class Outline;
}

namespace menus {

// Switches every outline highlight on or off, in every scene of the run, including outlines that appear
// later. The first instance reads the stored choice, follows each scene load and watches for new
// outlines while they are switched off; the state then lives as long as the run.
class OutlineControl : public platform::Behaviour {
public:
    bool defaultEnabled = false;

    static inline std::optional<bool> globalOutlineState;
    static inline bool isMonitoring = false;
    static inline std::set<platform::Outline*> allOutlines;

    static void SetGlobalOutlineState(bool enabled);
    static bool GetGlobalOutlineState();
    void ManualRefresh();

protected:
    void Awake() override;

private:
    static void ForgetEarlierRun();
    void Initialize();
    static void ApplyToAll();
    platform::Routine Monitor();
};

}  // namespace menus

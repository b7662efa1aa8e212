#pragma once

namespace app {

// While one lives, SIGINT and SIGTERM only ask the run to stop, so that it
// ends its frame and closes its log and trace whole instead of dying
// mid-write. A second signal of the same kind ends the process at once.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that asked to stop; 0 while none did.
    static int received();
};

}  // namespace app

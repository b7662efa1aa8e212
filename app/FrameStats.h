#pragma once

#include <cstdio>
#include <vector>

namespace app {

// Wall time and CPU of every frame of a run, for the report `--frame-stats`
// and `--timedemo` print at its end.
class FrameStats {
public:
    void BeginFrame();
    void EndFrame();
    // Frames, median, 99th percentile and worst frame time, CPU per frame (of
    // all the process's threads: the software rasteriser draws on several),
    // and how long after the process started its first frame was done.
    void Print(std::FILE* out) const;

private:
    double wallStart_ = 0, cpuStart_ = 0;
    std::vector<double> wallMs_;
    double cpuMs_ = 0;
    double firstFrameDoneMs_ = 0;
};

}  // namespace app

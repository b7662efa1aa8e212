#pragma once

#include <string>

namespace platform {

// One linked GLSL ES 3.00 program. Compile and link failures are logged with the driver's message and leave
// the program invalid; drawing with it is then skipped instead of crashing.
class GlProgram {
public:
    GlProgram(const char* name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool valid() const { return id_ != 0; }
    unsigned id() const { return id_; }
    int Uniform(const char* name) const;

private:
    unsigned id_ = 0;
};

}  // namespace platform

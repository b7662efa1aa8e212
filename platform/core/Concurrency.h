#pragma once

namespace platform {

// Whether work may run on threads beside this one. Not with one core, nor in a browser build without
// threads, where no thread can start: there the work is done in line, one piece after another.
bool WorkRunsSideBySide();

}  // namespace platform

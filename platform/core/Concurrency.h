#pragma once

namespace platform {

// Whether work may run on threads beside this one. Not with one core, nor in a browser build without
// threads, where no thread can start: there the work is done in line, one piece after another.
bool WorkRunsSideBySide();

// Whether a thread other than the main one may start threads. A browser starts a thread's worker only
// through the main thread, so there work that starts threads of its own is left to the main thread.
bool WorkersStartThreads();

}  // namespace platform

# Compile and link flags every target of the browser build shares, set before any target exists.
option(CRONEHOUSE_WEB_THREADS "Build the threaded variant (needs a cross-origin isolated page)" OFF)
if(CRONEHOUSE_WEB_THREADS)
  # Wasm exceptions thrown on a threaded build are never caught; Emscripten's JS-based ones are.
  add_compile_options(-pthread -fexceptions)
  # The browser starts a thread's worker, and takes back the worker of a thread that ended, only once the main
  # thread returns to it, and loading a scene waits for its threads: every thread started while a scene loads
  # needs a worker waiting. Those are the background thread that paints and makes the sounds, and three
  # helpers each for the navigation tiles and for the light bake.
  add_link_options(-pthread -fexceptions -sPTHREAD_POOL_SIZE=7)
else()
  add_compile_options(-fwasm-exceptions)
  add_link_options(-fwasm-exceptions)
endif()
# Coroutines still come from std::experimental in this libc++ (see platform/core/Coroutine.h).
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-experimental-coroutine>)

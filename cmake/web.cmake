# The emscripten build of the browser edition. Exceptions are off in
# emscripten unless asked for, silently, and the term interpreter throws; the
# core stays on one thread, since std::thread without shared memory throws.
# GoogleTest comes from Debian's sources (which name GTest::gtest_main), built
# with the same flags; the test programs run under Node.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)
# Optimised at the link as well, across the libraries: the painters' inner
# loops inline what they call in other files, which takes about a quarter
# off a drawing of the 60 x 60 torus in the browser.
add_compile_options(-flto)
add_link_options(-flto)
set(MORVANTA_THREADS OFF CACHE BOOL "" FORCE)

# The loader fetches its wasm with Node 20's fetch unless told not to; Node 18
# takes the same flag. emcmake's own runner passes an option Node rejects.
find_program(MORVANTA_NODE NAMES nodejs node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${MORVANTA_NODE} --no-experimental-fetch)

# emscripten's optimizer, run at each link, loads Debian's acorn, which a node
# from elsewhere first on the PATH does not find on its own.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

enable_testing()
include(GoogleTest)

# The golden transcripts replay morvanta-cli, which this build has not.
function(morvanta_golden_test)
endfunction()

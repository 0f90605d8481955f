# Instrumented builds. MORVANTA_SANITIZE builds everything with AddressSanitizer
# and UndefinedBehaviorSanitizer for the test suite; MORVANTA_FUZZ builds the
# core libraries and the libFuzzer targets only, with clang.
option(MORVANTA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(MORVANTA_FUZZ "Build only the libFuzzer targets (needs clang)" OFF)

# Casting an out-of-range double to an integer is undefined too, and the
# formulas make such doubles easily; any report stops the program.
set(MORVANTA_SANITIZERS address,undefined,float-cast-overflow)
if(MORVANTA_SANITIZE OR MORVANTA_FUZZ)
  add_compile_options(-fsanitize=${MORVANTA_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=${MORVANTA_SANITIZERS})
endif()
if(MORVANTA_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

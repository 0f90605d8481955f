# One place for the warning flags every target of the project builds with.
# MORVANTA_WERROR turns every warning into an error; tools/setup.sh and
# tools/test.sh set it under CI (the variable CI set), so a plain build with
# another compiler, whose warnings may differ, still builds.
option(MORVANTA_WERROR "Treat compiler warnings as errors" OFF)
if(MORVANTA_WERROR)
  set(CMAKE_COMPILE_WARNING_AS_ERROR ON)
endif()

# GCC 12 warns inside libstdc++ when a short literal is assigned to or put
# before a std::string ("__builtin_memcpy accessing 9223372036854775810 or
# more bytes ... may overlap", GCC bug 105329; GCC 13 no longer warns). It
# fires wherever such a string is built, so it is off for GCC 12 alone.
function(morvanta_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

# With AddressSanitizer, GCC 12 and later take the moved std::function inside
# libstdc++'s std::regex compiler for uninitialised (GCC bug 105616). Only for
# the targets that compile a std::regex, and only in the sanitizer build.
function(morvanta_gcc_asan_regex_false_positive target)
  if(MORVANTA_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12)
    target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
  endif()
endfunction()

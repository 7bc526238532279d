# Instrumented builds: the whole suite under AddressSanitizer and UndefinedBehaviorSanitizer
# (scripts/test-sanitizers), and the libFuzzer targets of tests/fuzz (scripts/fuzz).
option(VELTIS_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VELTIS_BUILD_FUZZERS "Build the libFuzzer targets in tests/fuzz (needs VELTIS_SANITIZE)" OFF)

if(VELTIS_BUILD_FUZZERS AND NOT VELTIS_SANITIZE)
  message(FATAL_ERROR "VELTIS_BUILD_FUZZERS needs VELTIS_SANITIZE=ON")
endif()
if(NOT VELTIS_SANITIZE)
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "VELTIS_SANITIZE needs clang (configure with CXX=clang++)")
endif()

# Undefined behaviour stops the program like a memory fault does. Code that is not ours is
# exempted at compile time (a runtime suppression cannot reach a check that does not recover).
set(VELTIS_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
add_compile_options(${VELTIS_SANITIZER_FLAGS}
  -fsanitize-ignorelist=${CMAKE_SOURCE_DIR}/tests/sanitizers/ubsan-ignorelist.txt)
add_link_options(${VELTIS_SANITIZER_FLAGS})
# RapidJSON's iterators define == and != in the form C++20 finds ambiguous; clang warns at
# every use of them.
add_compile_options(-Wno-ambiguous-reversed-operator)
if(VELTIS_BUILD_FUZZERS)
  # Coverage feedback for the fuzzers from every library they call.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
# The JPEG library that Qt's image plugin opens at run time has thread-local storage of its
# own, and LeakSanitizer (LLVM 14) crashes while it scans thread-local blocks of libraries
# opened later. Loaded with the program, the library's block is part of the initial one.
find_library(VELTIS_JPEG_RUNTIME NAMES libjpeg.so.62 jpeg)
if(VELTIS_JPEG_RUNTIME)
  add_link_options(LINKER:--push-state,--no-as-needed ${VELTIS_JPEG_RUNTIME} LINKER:--pop-state)
endif()

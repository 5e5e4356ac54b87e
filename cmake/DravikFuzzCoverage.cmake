# The fuzzers' coverage (libFuzzer's counters on every edge and its tracing
# of comparisons) for the fuzz targets and every library they link, and for
# nothing else: the windows, the tools and the tests' own sources never run
# under a fuzzer, and instrumented they compiled slower and ran slower under
# the tests (a call into the sanitizer runtime at each traced comparison).
# Included at the end of the top-level CMakeLists, when every target exists.

# _dravik_fuzz_closure(<target> <out>): `target` and the targets of this
# build it links, directly or through a library, appended to `out`.
function(_dravik_fuzz_closure target out)
  set(seen ${${out}})
  if(target IN_LIST seen OR NOT TARGET ${target})
    return()
  endif()
  get_target_property(imported ${target} IMPORTED)
  if(imported)
    return()
  endif()
  list(APPEND seen ${target})
  dravik_linked_targets(${target} linked)
  foreach(lib IN LISTS linked)
    _dravik_fuzz_closure(${lib} seen)
  endforeach()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(dravik_fuzz_coverage)
  get_property(fuzz_targets GLOBAL PROPERTY DRAVIK_FUZZ_TARGETS)
  set(covered "")
  foreach(target IN LISTS fuzz_targets)
    _dravik_fuzz_closure(${target} covered)
  endforeach()
  foreach(target IN LISTS covered)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      continue()
    endif()
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link
      -fsanitize-coverage-ignorelist=${CMAKE_SOURCE_DIR}/fuzz/coverage_ignorelist.txt)
    set_property(TARGET ${target} PROPERTY DRAVIK_FUZZ_COVERED ON)
  endforeach()
endfunction()

dravik_fuzz_coverage()

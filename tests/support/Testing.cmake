# How every test of the suite is registered: each one runs through tests/support/isolated, in a
# fresh folder of its own that is its HOME, its TMPDIR and its XDG data, config, cache and runtime
# folders (so the game's default data folder too), with SDL's dummy sound driver. No test touches
# the real home folder or sees another test's files, and a test started twice starts clean both
# times. `make test` checks it: the whole suite runs with an empty HOME that must stay empty
# (tests/support/ctest-with-empty-home).

# waymark_add_test(NAME COMMAND PROGRAM [ARG...] [PROPERTIES PROP VALUE...]): add_test(), isolated.
# A PROGRAM that names a target stands for its executable, as in add_test().
# No argument may hold a semicolon (CMake would split it into two).
function(waymark_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "COMMAND;PROPERTIES")
  list(POP_FRONT arg_COMMAND program)
  set(run "")
  if(TARGET "${program}")
    set(program "$<TARGET_FILE:${program}>")
    set(run ${WAYMARK_RUN}) # a cross build's emulator, as add_test() would put it in front
  endif()
  add_test(NAME ${name} COMMAND "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/isolated" ${run} "${program}" ${arg_COMMAND})
  if(arg_PROPERTIES)
    set_tests_properties(${name} PROPERTIES ${arg_PROPERTIES})
  endif()
endfunction()

# waymark_discover_tests(TARGET [gtest_discover_tests options...]): one CTest test per GoogleTest
# case of TARGET, each isolated on its own (GoogleTest runs a program through the target's
# CROSSCOMPILING_EMULATOR, for listing its cases and for each case).
function(waymark_discover_tests target)
  set_property(TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR
               "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/isolated" ${CMAKE_CROSSCOMPILING_EMULATOR})
  gtest_discover_tests(${target} ${ARGN})
endfunction()

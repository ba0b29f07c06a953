# Build-time generators (soundgen, iconmaker). A native build runs the ones it builds; a cross build
# runs the host's copies from WAYMARK_HOST_TOOLS (a native build folder, see scripts/cross-arm64),
# so generating the assets never waits on an emulator.
set(WAYMARK_HOST_TOOLS "" CACHE PATH "Native build folder whose generators a cross build runs")

# waymark_generator(OUT_VAR NAME): the command that runs generator NAME at build time.
function(waymark_generator out name)
  if(CMAKE_CROSSCOMPILING AND WAYMARK_HOST_TOOLS)
    set(host "${WAYMARK_HOST_TOOLS}/tools/${name}/${name}")
    if(NOT EXISTS "${host}")
      message(FATAL_ERROR "${host} is missing: build the host tools first (scripts/cross-arm64 host-tools)")
    endif()
    set(${out} "${host}" PARENT_SCOPE)
  else()
    set(${out} ${name} PARENT_SCOPE)
  endif()
endfunction()

# Programs the tests start themselves (a script, std::system, popen) go through the same emulator
# CTest puts in front of a test program: empty on a native build.
set(WAYMARK_RUN ${CMAKE_CROSSCOMPILING_EMULATOR})
# WAYMARK_RUN: a list for COMMAND lines; WAYMARK_RUN_PREFIX: the same words for a shell command line
# (with a trailing space, or empty), as the tests' compile definition and their scripts' environment.
string(JOIN " " WAYMARK_RUN_PREFIX ${CMAKE_CROSSCOMPILING_EMULATOR})
if(WAYMARK_RUN_PREFIX)
  string(APPEND WAYMARK_RUN_PREFIX " ")
endif()

# waymark_timeout(OUT_VAR SECONDS): a test's time limit; emulated programs run several times slower.
function(waymark_timeout out seconds)
  if(CMAKE_CROSSCOMPILING_EMULATOR)
    math(EXPR seconds "${seconds} * 8")
  endif()
  set(${out} ${seconds} PARENT_SCOPE)
endfunction()

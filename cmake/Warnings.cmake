# One place for compiler flags shared by every target of the project.
add_library(waymark_flags INTERFACE)
target_compile_options(waymark_flags INTERFACE -Wall -Wextra -Wpedantic -Wshadow=local -Wno-unused-parameter -Wno-missing-field-initializers)
if(WAYMARK_WERROR)
  target_compile_options(waymark_flags INTERFACE -Werror)
endif()
# GCC 12 at -O2 and above warns of overlapping copies inside libstdc++'s own string concatenation
# (`"{" + std::to_string(n)`), a known false positive of that release; other compilers keep the check.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(waymark_flags INTERFACE $<$<NOT:$<CONFIG:Debug>>:-Wno-restrict>)
endif()
if(WAYMARK_SANITIZE)
  target_compile_options(waymark_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
  target_link_options(waymark_flags INTERFACE -fsanitize=address,undefined)
endif()
target_include_directories(waymark_flags INTERFACE "${CMAKE_SOURCE_DIR}/src")

# waymark_glob(VAR DIR): all .cpp files below DIR, re-globbed when files are added.
function(waymark_glob var dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
  set(${var} ${found} PARENT_SCOPE)
endfunction()

# The web edition's libraries (included by Dependencies.cmake under emscripten). SDL2, Bullet,
# FreeType and libsndfile (with Ogg Vorbis) are the wasm builds of Debian's source packages made by
# scripts/web-deps in WAYMARK_WEB_DEPS; glm, spdlog, fmt, CLI11 and stb are Debian's headers,
# reached through that folder's include/ links so no other host header is ever seen. GL is the
# browser's WebGL 2 (OpenGL ES 3.0) and fonts are files the page bundles: no epoxy, no fontconfig.
set(WAYMARK_WEB_DEPS "${CMAKE_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH "scripts/web-deps' prefix")
if(NOT EXISTS "${WAYMARK_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "${WAYMARK_WEB_DEPS} has no wasm libraries: run scripts/web-deps first (make web does)")
endif()
list(PREPEND CMAKE_FIND_ROOT_PATH "${WAYMARK_WEB_DEPS}")
list(PREPEND CMAKE_PREFIX_PATH "${WAYMARK_WEB_DEPS}")
set(web_include "${WAYMARK_WEB_DEPS}/include")
set(web_lib "${WAYMARK_WEB_DEPS}/lib")

add_library(SDL2::SDL2 INTERFACE IMPORTED)
target_include_directories(SDL2::SDL2 SYSTEM INTERFACE "${web_include}/SDL2")
target_link_libraries(SDL2::SDL2 INTERFACE "${web_lib}/libSDL2.a")

add_library(PkgConfig::EPOXY INTERFACE IMPORTED) # GLES3/gl3.h from emscripten itself

add_library(waymark_bullet INTERFACE)
target_include_directories(waymark_bullet SYSTEM INTERFACE "${web_include}/bullet")
target_link_libraries(waymark_bullet INTERFACE "${web_lib}/libBulletCollision.a" "${web_lib}/libLinearMath.a")

add_library(Freetype::Freetype INTERFACE IMPORTED)
target_include_directories(Freetype::Freetype SYSTEM INTERFACE "${web_include}/freetype2")
target_link_libraries(Freetype::Freetype INTERFACE "${web_lib}/libfreetype.a")
add_library(Fontconfig::Fontconfig INTERFACE IMPORTED)

add_library(PkgConfig::SNDFILE INTERFACE IMPORTED)
target_include_directories(PkgConfig::SNDFILE SYSTEM INTERFACE "${web_include}")
target_link_libraries(PkgConfig::SNDFILE INTERFACE "${web_lib}/libsndfile.a" "${web_lib}/libFLAC.a"
                      "${web_lib}/libopus.a" "${web_lib}/libvorbisenc.a" "${web_lib}/libvorbis.a" "${web_lib}/libogg.a")

# Header-only: Debian's headers through the links in the prefix (scripts/web-deps makes them).
add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE "${web_include}/host")
add_library(fmt::fmt INTERFACE IMPORTED)
target_include_directories(fmt::fmt SYSTEM INTERFACE "${web_include}/host")
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY=1)
add_library(spdlog::spdlog INTERFACE IMPORTED)
target_include_directories(spdlog::spdlog SYSTEM INTERFACE "${web_include}/host")
target_compile_definitions(spdlog::spdlog INTERFACE SPDLOG_HEADER_ONLY=1 SPDLOG_FMT_EXTERNAL=1 SPDLOG_NO_THREAD_ID=1)
target_link_libraries(spdlog::spdlog INTERFACE fmt::fmt)
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE "${web_include}/host")
add_library(Threads::Threads INTERFACE IMPORTED) # one thread: the browser's main loop
set(STB_INCLUDE_DIR "${web_include}/host/stb")

# The coroutine code returns through tail calls (symmetric transfer); errors are exceptions, as on
# the desktop (emscripten leaves them out unless asked).
# EM_ASM's $0 arguments, GCC-only warning names and this libc++'s experimental coroutine header
# (src/engine/core/Coroutine.h) are fine here.
add_compile_options(-mtail-call -fexceptions -Wno-unknown-warning-option -Wno-dollar-in-identifier-extension
                    -Wno-deprecated-experimental-coroutine)
add_link_options(-mtail-call -fexceptions)

# Cross-building for arm64 Linux (phones) with Debian's cross toolchain against a sysroot of
# Debian's arm64 packages (scripts/cross-arm64 prepares it). Programs the build or the tests run go
# through qemu (CMAKE_CROSSCOMPILING_EMULATOR), which finds the arm64 loader and libraries in the
# sysroot.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

if(NOT WAYMARK_ARM64_SYSROOT)
  set(WAYMARK_ARM64_SYSROOT "${CMAKE_CURRENT_LIST_DIR}/../build/arm64-sysroot")
endif()
get_filename_component(WAYMARK_ARM64_SYSROOT "${WAYMARK_ARM64_SYSROOT}" ABSOLUTE)
set(WAYMARK_ARM64_SYSROOT "${WAYMARK_ARM64_SYSROOT}" CACHE PATH "arm64 sysroot (scripts/cross-arm64 sysroot)")
if(NOT EXISTS "${WAYMARK_ARM64_SYSROOT}/usr/include")
  message(FATAL_ERROR "No arm64 sysroot at ${WAYMARK_ARM64_SYSROOT}: run scripts/cross-arm64 sysroot")
endif()
set(CMAKE_SYSROOT "${WAYMARK_ARM64_SYSROOT}")
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH "${WAYMARK_ARM64_SYSROOT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads the sysroot's .pc files and prefixes their paths with it.
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${WAYMARK_ARM64_SYSROOT}")
set(ENV{PKG_CONFIG_LIBDIR}
    "${WAYMARK_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${WAYMARK_ARM64_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

find_program(WAYMARK_QEMU_AARCH64 NAMES qemu-aarch64-static qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR "${WAYMARK_QEMU_AARCH64};-L;${WAYMARK_ARM64_SYSROOT}")

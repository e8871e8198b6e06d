# SPDX-License-Identifier: MIT
# Cross-compiles the engine and the worker for Windows with Debian's
# mingw-w64 (posix thread model: the win32 model has no std::thread in GCC 12).
# Choose the target with -DVORLANE_MINGW_ARCH=i686 or x86_64.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VORLANE_MINGW_ARCH)
if(NOT VORLANE_MINGW_ARCH MATCHES "^(i686|x86_64)$")
  message(FATAL_ERROR "VORLANE_MINGW_ARCH must be i686 or x86_64")
endif()
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${VORLANE_MINGW_ARCH})
set(CMAKE_C_COMPILER ${VORLANE_MINGW_ARCH}-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER ${VORLANE_MINGW_ARCH}-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER ${VORLANE_MINGW_ARCH}-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${VORLANE_MINGW_ARCH}-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Static runtime: the programs run without any mingw DLL beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

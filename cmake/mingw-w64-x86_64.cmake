# Cross build for the counters' Windows PCs with Debian's mingw-w64 (posix threads, for
# std::thread and friends). Test programs run under Wine through ctest.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QM73_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QM73_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QM73_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${QM73_MINGW_TRIPLE}-windres)

# Libraries come from the mingw sysroot and from QM73_WINDOWS_DEPS, where
# scripts/build-windows.sh installs what it builds from the distribution's sources.
set(CMAKE_FIND_ROOT_PATH /usr/${QM73_MINGW_TRIPLE} ${QM73_WINDOWS_DEPS})
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QM73_WINDOWS_DEPS)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Everything linked in, so a program runs from any folder with no DLL of ours beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

find_program(QM73_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(QM73_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${QM73_WINE64}")
endif()

# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the posix thread model, which the
# C++ standard library's threads need). Qt's own headers are the same on every platform, so the
# system's Qt packages serve them; what Windows code needs of its libraries comes from MinGW-w64.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Headers of the platform only from MinGW-w64: the build machine's /usr/include holds glibc's.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 /usr)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# The build machine's Qt packages, in Debian's multiarch folder (x86_64-linux-gnu, say).
execute_process(COMMAND cc -print-multiarch OUTPUT_VARIABLE build_multiarch
    OUTPUT_STRIP_TRAILING_WHITESPACE)
list(APPEND CMAKE_PREFIX_PATH /usr/lib/${build_multiarch}/cmake)

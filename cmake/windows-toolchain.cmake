# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (the posix thread model, which the
# C++ standard library's threads need). Used both to build the Windows Qt (scripts/windows-qt) and
# Tessadrive against it (the windows preset). Qt's tools (moc, rcc, uic, lrelease) run on the build
# machine: Debian's own Qt of the same version serves them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries and headers only from MinGW-w64 and the Windows Qt: the build machine's /usr holds
# glibc's and Linux Qt's.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
if(NOT DEFINED ENV{TESSADRIVE_WINDOWS_QT})
    message(FATAL_ERROR "Set TESSADRIVE_WINDOWS_QT to the Windows Qt: "
        "export TESSADRIVE_WINDOWS_QT=$(scripts/windows-qt)")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "$ENV{TESSADRIVE_WINDOWS_QT}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

execute_process(COMMAND cc -print-multiarch OUTPUT_VARIABLE build_multiarch
    OUTPUT_STRIP_TRAILING_WHITESPACE)
set(QT_HOST_PATH /usr CACHE PATH "The build machine's Qt, whose tools the build runs")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${build_multiarch}/cmake CACHE PATH
    "The CMake packages of the build machine's Qt")

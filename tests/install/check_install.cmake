# Installs the build into a fresh folder and checks that exactly the programs, the desktop entry
# and its icons land where a Linux desktop looks for them.
# Usage: cmake -DBUILD_DIR=... -DPREFIX=... -P check_install.cmake

file(REMOVE_RECURSE ${PREFIX})
execute_process(
    COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE result
    OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
set(expected
    bin/tessadrive
    bin/tessadrive-virtual-robot
    share/applications/tessadrive.desktop
    share/icons/hicolor/128x128/apps/tessadrive.png
    share/icons/hicolor/16x16/apps/tessadrive.png
    share/icons/hicolor/256x256/apps/tessadrive.png
    share/icons/hicolor/32x32/apps/tessadrive.png
    share/icons/hicolor/48x48/apps/tessadrive.png
    share/icons/hicolor/64x64/apps/tessadrive.png
    share/icons/hicolor/scalable/apps/tessadrive.svg)
file(REMOVE_RECURSE ${PREFIX})

if(NOT installed STREQUAL expected)
    string(REPLACE ";" "\n  " installed "${installed}")
    string(REPLACE ";" "\n  " expected "${expected}")
    message(FATAL_ERROR "Installed:\n  ${installed}\nexpected:\n  ${expected}")
endif()

# Installs the build into a fresh folder and checks that exactly the programs, their desktop
# entries, icons and AppStream files, the manual pages and the package's documents land where a
# Linux desktop and its tools look for them, and that the programs find their libraries where the
# system keeps them, not through a path into the build.
# Usage: cmake -DBUILD_DIR=... -DPREFIX=... -P check_install.cmake

file(REMOVE_RECURSE ${PREFIX})
execute_process(
    COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE result
    OUTPUT_QUIET)
if(NOT result EQUAL 0)
    file(REMOVE_RECURSE ${PREFIX})
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
set(expected
    bin/tessadrive
    bin/tessadrive-virtual-robot
    share/applications/io.github.tessadrive.Tessadrive.desktop
    share/applications/io.github.tessadrive.VirtualRobot.desktop
    share/doc/tessadrive/README.md
    share/doc/tessadrive/changelog.gz
    share/doc/tessadrive/copyright
    share/doc/tessadrive/docs/bluetooth.md
    share/doc/tessadrive/docs/ports.md
    share/doc/tessadrive/docs/screenshot.png
    share/doc/tessadrive/docs/troubleshooting.md
    share/doc/tessadrive/docs/using.md
    share/doc/tessadrive/docs/virtual-robot.md
    share/icons/hicolor/128x128/apps/tessadrive-virtual-robot.png
    share/icons/hicolor/128x128/apps/tessadrive.png
    share/icons/hicolor/16x16/apps/tessadrive-virtual-robot.png
    share/icons/hicolor/16x16/apps/tessadrive.png
    share/icons/hicolor/256x256/apps/tessadrive-virtual-robot.png
    share/icons/hicolor/256x256/apps/tessadrive.png
    share/icons/hicolor/32x32/apps/tessadrive-virtual-robot.png
    share/icons/hicolor/32x32/apps/tessadrive.png
    share/icons/hicolor/48x48/apps/tessadrive-virtual-robot.png
    share/icons/hicolor/48x48/apps/tessadrive.png
    share/icons/hicolor/64x64/apps/tessadrive-virtual-robot.png
    share/icons/hicolor/64x64/apps/tessadrive.png
    share/icons/hicolor/scalable/apps/tessadrive-virtual-robot.svg
    share/icons/hicolor/scalable/apps/tessadrive.svg
    share/man/man1/tessadrive-virtual-robot.1.gz
    share/man/man1/tessadrive.1.gz
    share/metainfo/io.github.tessadrive.Tessadrive.metainfo.xml
    share/metainfo/io.github.tessadrive.VirtualRobot.metainfo.xml)

set(search_paths)
foreach(program IN ITEMS tessadrive tessadrive-virtual-robot)
    if(EXISTS ${PREFIX}/bin/${program})
        file(READ_ELF ${PREFIX}/bin/${program} RPATH rpath RUNPATH runpath)
        if(rpath OR runpath)
            list(APPEND search_paths "bin/${program}: ${rpath}${runpath}")
        endif()
    endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})

if(NOT installed STREQUAL expected)
    string(REPLACE ";" "\n  " installed "${installed}")
    string(REPLACE ";" "\n  " expected "${expected}")
    message(FATAL_ERROR "Installed:\n  ${installed}\nexpected:\n  ${expected}")
endif()
if(search_paths)
    message(FATAL_ERROR "Installed programs keep a library search path: ${search_paths}")
endif()

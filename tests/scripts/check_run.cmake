# What scripts/run does on a fresh clone: it builds only the two programs it starts, none of the
# tests, the benchmark or the fuzz targets, and with no display it says so in one sentence
# before building anything.
# Usage: cmake -DSOURCE_DIR=... -DBUILD_DIR=... -DMAKE_PROGRAM=... -P check_run.cmake

file(READ ${SOURCE_DIR}/CMakePresets.json presets)
string(JSON count LENGTH "${presets}" buildPresets)
math(EXPR last "${count} - 1")
set(targets)
foreach(index RANGE ${last})
    string(JSON name GET "${presets}" buildPresets ${index} name)
    if(name STREQUAL "run")
        string(JSON target_count ERROR_VARIABLE no_targets
            LENGTH "${presets}" buildPresets ${index} targets)
        if(no_targets)
            message(FATAL_ERROR "The run build preset names no targets, so it builds everything.")
        endif()
        math(EXPR last_target "${target_count} - 1")
        foreach(target_index RANGE ${last_target})
            string(JSON target GET "${presets}" buildPresets ${index} targets ${target_index})
            list(APPEND targets ${target})
        endforeach()
    endif()
endforeach()
if(NOT targets)
    message(FATAL_ERROR "CMakePresets.json has no run build preset for scripts/run.")
endif()

file(READ ${SOURCE_DIR}/scripts/run script)
if(NOT script MATCHES "\ncmake --build --preset run\n")
    message(FATAL_ERROR "scripts/run does not build with the run preset.")
endif()

# Every command the targets need from nothing, whatever the build folder holds already.
execute_process(
    COMMAND ${MAKE_PROGRAM} -C ${BUILD_DIR} -t commands ${targets}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE commands
    ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${MAKE_PROGRAM} -t commands ${targets} failed: ${errors}")
endif()
foreach(needed IN ITEMS panel/main.cpp tools/virtual-robot/main.cpp)
    if(NOT commands MATCHES "${SOURCE_DIR}/${needed}")
        message(FATAL_ERROR "scripts/run does not build ${needed}.")
    endif()
endforeach()
foreach(folder IN ITEMS tests bench fuzz)
    string(REGEX MATCH "[^ ]*${SOURCE_DIR}/${folder}/[^ ]*" built "${commands}")
    if(built)
        message(FATAL_ERROR "scripts/run builds ${built}, which only scripts/test needs.")
    endif()
endforeach()

execute_process(
    COMMAND env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${SOURCE_DIR}/scripts/run
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    TIMEOUT 20)
string(REGEX MATCHALL "\n" lines "${errors}")
list(LENGTH lines line_count)
if(NOT result EQUAL 1 OR NOT output STREQUAL "" OR NOT line_count EQUAL 1
   OR NOT errors MATCHES "no display.*ssh -X")
    message(FATAL_ERROR "Without a display scripts/run ended with ${result}, printed \"${output}\" "
        "and said \"${errors}\", not one sentence on what to do.")
endif()

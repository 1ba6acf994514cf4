# What scripts/package builds: the programs the package holds, with their icons, translations,
# manual pages and documents, and none of the tests, the benchmark, the fuzz targets or the
# emulated board the firmware's tests run. The package preset is configured afresh in a scratch
# folder, and everything its default target would build is listed, since cpack builds it all.
# Usage: cmake -DSOURCE_DIR=... -DSCRATCH_DIR=... -DMAKE_PROGRAM=... -P check_package.cmake

file(READ ${SOURCE_DIR}/scripts/package script)
foreach(step IN ITEMS "cmake --preset package" "cmake --build --preset package"
        "cpack --config build/package/CPackConfig.cmake")
    string(FIND "${script}" "\n${step}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "scripts/package does not run \"${step}\".")
    endif()
endforeach()

file(REMOVE_RECURSE ${SCRATCH_DIR})
execute_process(
    COMMAND ${CMAKE_COMMAND} --preset package -B ${SCRATCH_DIR}
        -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}
    WORKING_DIRECTORY ${SOURCE_DIR}
    RESULT_VARIABLE result
    OUTPUT_QUIET
    ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    file(REMOVE_RECURSE ${SCRATCH_DIR})
    message(FATAL_ERROR "cmake --preset package failed: ${errors}")
endif()
execute_process(
    COMMAND ${MAKE_PROGRAM} -C ${SCRATCH_DIR} -t commands all
    RESULT_VARIABLE result
    OUTPUT_VARIABLE commands
    ERROR_VARIABLE errors)
file(REMOVE_RECURSE ${SCRATCH_DIR})
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${MAKE_PROGRAM} -t commands all failed: ${errors}")
endif()

foreach(needed IN ITEMS panel/main.cpp tools/virtual-robot/main.cpp)
    if(NOT commands MATCHES "${SOURCE_DIR}/${needed}")
        message(FATAL_ERROR "scripts/package does not build ${needed}.")
    endif()
endforeach()
foreach(folder IN ITEMS tests bench fuzz tools/emulated-board)
    string(REGEX MATCH "[^ ]*${SOURCE_DIR}/${folder}/[^ ]*" built "${commands}")
    if(built)
        message(FATAL_ERROR "scripts/package builds ${built}, which the package does not hold.")
    endif()
endforeach()

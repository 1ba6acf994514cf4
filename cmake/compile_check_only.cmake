# Included at the end of project() in a build that only compiles, never links: the Windows check
# on Linux, whose Qt libraries are the build machine's. Once every target is defined, it gives
# Qt's imported libraries the import library Windows linking asks for (never used, since nothing
# links) and drops the build machine's /usr/include, whose C headers would hide MinGW-w64's.
function(tessadrive_prepare_compile_check)
    foreach(library IN ITEMS Qt6::Core Qt6::Gui Qt6::Widgets Qt6::SerialPort)
        if(TARGET ${library})
            foreach(config IN ITEMS "" _RELEASE _RELWITHDEBINFO _DEBUG _NOCONFIG)
                set_property(TARGET ${library} PROPERTY IMPORTED_IMPLIB${config} /dev/null)
            endforeach()
        endif()
    endforeach()
    # Qt finds the Vulkan headers in /usr/include; nothing here uses Vulkan.
    if(TARGET WrapVulkanHeaders::WrapVulkanHeaders)
        set_property(TARGET WrapVulkanHeaders::WrapVulkanHeaders PROPERTY
            INTERFACE_INCLUDE_DIRECTORIES "")
    endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL tessadrive_prepare_compile_check)

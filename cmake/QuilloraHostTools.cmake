# The tools that draw the pictures and the icon run on the build machine. A
# cross build takes them from a native build of this project: its folder
# host-tools, named by QUILLORA_HOST_TOOLS.
set(QUILLORA_HOST_TOOLS "" CACHE PATH "Folder of the native render-pictures and render-icon, for a cross build")
function(quillora_add_host_tool target)
    if(CMAKE_CROSSCOMPILING)
        if(NOT EXISTS "${QUILLORA_HOST_TOOLS}/${target}")
            message(FATAL_ERROR "A cross build needs the native ${target}: set QUILLORA_HOST_TOOLS to a native build's host-tools folder")
        endif()
        add_executable(${target} IMPORTED GLOBAL)
        set_target_properties(${target} PROPERTIES IMPORTED_LOCATION "${QUILLORA_HOST_TOOLS}/${target}")
    else()
        add_executable(${target} ${ARGN})
        target_link_libraries(${target} PRIVATE quillora_picture_headers Qt6::Gui Qt6::Svg)
        target_compile_definitions(${target} PRIVATE QUILLORA_SVG)
        set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/host-tools")
    endif()
endfunction()

# Every source folder is a layer: a library of its own whose headers are
# included as "<folder>/Header.h". A layer's folder is on the include path only
# of the targets that link it, so an include of a layer that is not linked (a
# layer above, say) fails to compile. The folder on the include path holds a
# forwarding header for each of the layer's headers rather than a link to the
# sources, which a Windows checkout could not make without a privilege.
# docs/architecture.md draws the layers.
function(quillora_add_include_root target folder)
    set(root "${CMAKE_CURRENT_BINARY_DIR}/include-root")
    foreach(header IN LISTS ARGN)
        cmake_path(ABSOLUTE_PATH header BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" OUTPUT_VARIABLE source)
        cmake_path(GET header FILENAME name)
        file(CONFIGURE OUTPUT "${root}/${folder}/${name}" CONTENT "#include \"${source}\"\n")
    endforeach()
    # A library of headers alone has no sources of its own that include them.
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE "${root}")
    else()
        target_include_directories(${target} PUBLIC "${root}")
    endif()
endfunction()

function(quillora_add_layer target)
    add_library(${target} STATIC ${ARGN})
    get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
    set(headers ${ARGN})
    list(FILTER headers INCLUDE REGEX "\\.h$")
    quillora_add_include_root(${target} ${folder} ${headers})
endfunction()

# The project's lists of data (the pictures, their sets, the languages) are
# comma-separated files with comment lines and a line of column names.

# The rows of one of the lists, without its comments and its column names,
# which must be `columns`; each row is checked to have as many fields.
function(quillora_read_list file columns result)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
    file(STRINGS ${file} rows ENCODING UTF-8 REGEX "^[^#]")
    list(POP_FRONT rows header)
    if(NOT header STREQUAL columns)
        message(FATAL_ERROR "${file}: expected the columns ${columns}, not ${header}")
    endif()
    string(REPLACE "," ";" names "${columns}")
    list(LENGTH names column_count)
    foreach(row IN LISTS rows)
        string(REPLACE "," ";" fields "${row}")
        list(LENGTH fields count)
        if(NOT count EQUAL column_count)
            message(FATAL_ERROR "${file}: expected ${columns} in \"${row}\"")
        endif()
    endforeach()
    set(${result} ${rows} PARENT_SCOPE)
endfunction()

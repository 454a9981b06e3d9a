# A test program; it links the layer it tests (LINKS), which brings the layers
# below.
function(quillora_add_test_program name)
    cmake_parse_arguments(ARG "" "" "LINKS;SOURCES" ${ARGN})
    qt_add_executable(${name} ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS} Qt6::Test)
    set(kit_and_above ${ARG_LINKS})
    list(REMOVE_ITEM kit_and_above quillora_knowledge quillora_storage Qt6::Core)
    if(kit_and_above)
        target_link_libraries(${name} PRIVATE quillora_test_identity)
    endif()
endfunction()

# A Qt Test program run as a CTest test: a run that skipped cases is listed as
# skipped, not as passed. A cross build runs the program through its emulator.
function(quillora_add_qt_test name)
    add_test(NAME ${name}
             COMMAND ${PROJECT_SOURCE_DIR}/tests/support/report-skips ${CMAKE_CROSSCOMPILING_EMULATOR} ${ARGN})
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
endfunction()

# A run of the test program TARGET, with ARGS on its command line. Every test
# runs headless, with a home, settings folder and runtime folder of its own, so
# tests running in parallel never share settings or locks.
function(quillora_run_test name)
    cmake_parse_arguments(ARG "ON_X_SERVER" "TARGET" "ARGS" ${ARGN})
    if(ARG_ON_X_SERVER)
        quillora_add_qt_test(${name} ${CMAKE_CURRENT_SOURCE_DIR}/support/on-x-server
                             $<TARGET_FILE:${ARG_TARGET}> ${ARG_ARGS})
    else()
        quillora_add_qt_test(${name} $<TARGET_FILE:${ARG_TARGET}> ${ARG_ARGS})
    endif()
    set(home ${CMAKE_CURRENT_BINARY_DIR}/home/${name})
    file(MAKE_DIRECTORY ${home}/config ${home}/runtime)
    file(CHMOD ${home}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    set_tests_properties(${name} PROPERTIES
        TIMEOUT 300
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANGUAGE=en;HOME=${home};XDG_CONFIG_HOME=${home}/config;XDG_RUNTIME_DIR=${home}/runtime")
endfunction()

# A test program run once.
function(quillora_add_test name)
    cmake_parse_arguments(ARG "ON_X_SERVER" "" "LINKS;SOURCES" ${ARGN})
    quillora_add_test_program(${name} LINKS ${ARG_LINKS} SOURCES ${ARG_SOURCES})
    set(where)
    if(ARG_ON_X_SERVER)
        set(where ON_X_SERVER)
    endif()
    quillora_run_test(${name} TARGET ${name} ${where})
endfunction()

# A suite a Windows build leaves out, listed by CTest as skipped with its
# reason rather than missing.
function(quillora_skip_on_windows name reason)
    add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E echo "Skipped on Windows: ${reason}")
    set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "Skipped on Windows: ")
endfunction()

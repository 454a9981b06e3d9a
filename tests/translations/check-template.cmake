# Fails while translations/quillora.ts differs from what lupdate makes of the
# sources today: a text added, changed or dropped without refreshing it.
# Run with -DLUPDATE_COMMAND=<lupdate and its options> -DTEMPLATE=<the
# template> -DCOPY=<a scratch file>, from the project's folder.
file(COPY_FILE ${TEMPLATE} ${COPY})
execute_process(COMMAND ${LUPDATE_COMMAND} -ts ${COPY} RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "lupdate failed: ${failed}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${TEMPLATE} ${COPY} RESULT_VARIABLE differs)
if(differs)
    execute_process(COMMAND diff -u ${TEMPLATE} ${COPY})
    message(FATAL_ERROR "translations/quillora.ts is out of date: "
                        "cmake --build <build folder> --target translations_template refreshes it")
endif()

# Runs PROGRAM --man and keeps what it writes as OUTPUT; a program that fails
# leaves no manual page behind, so the build stops.
execute_process(COMMAND ${PROGRAM} --man
                OUTPUT_FILE ${OUTPUT}.part
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    file(REMOVE ${OUTPUT}.part)
    message(FATAL_ERROR "${PROGRAM} --man failed: ${status}")
endif()
file(RENAME ${OUTPUT}.part ${OUTPUT})

# Plays a pilot script twice and fails unless both runs end with one state hash. -DPILOT, -DSCRIPT and -DFOLDER.
foreach(run 1 2)
    execute_process(COMMAND ${PILOT} ${SCRIPT} WORKING_DIRECTORY ${FOLDER} OUTPUT_VARIABLE output
                    RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "run ${run} failed:\n${output}")
    endif()
    string(REGEX MATCH "hash=[0-9a-f]+" hash${run} "${output}")
endforeach()
if(NOT hash1 STREQUAL hash2)
    message(FATAL_ERROR "the first run gave ${hash1}, the second ${hash2}")
endif()
message(STATUS "both gave ${hash1}")

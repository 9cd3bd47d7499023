# Runs the level generator on the exported mission table and fails unless it writes exactly the
# committed level file. Arguments: PYTHON, GENERATOR, MISSIONS, OUT, COMMITTED.
execute_process(COMMAND ${PYTHON} ${GENERATOR} --missions ${MISSIONS} --out ${OUT}
                RESULT_VARIABLE status ERROR_VARIABLE log)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the level generator failed (${status}):\n${log}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${COMMITTED} RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "${COMMITTED} is not what the generator writes from the mission table; "
                      "run tools/levelgen/GenerateMissionLevel.py and commit its output")
endif()

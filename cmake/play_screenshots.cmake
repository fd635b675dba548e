# Plays SCRIPT headless with PROGRAM on DATA_DIR in OUT_DIR, where its shots land, with a saves
# folder of its own; the sounds it prints are not wanted in the build's output.
file(REMOVE_RECURSE ${OUT_DIR})
file(MAKE_DIRECTORY ${OUT_DIR}/saves)
execute_process(
  COMMAND ${PROGRAM} --headless ${SCRIPT} --data ${DATA_DIR} --save-dir ${OUT_DIR}/saves
  WORKING_DIRECTORY ${OUT_DIR}
  OUTPUT_QUIET
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --headless ${SCRIPT} ended with ${result}")
endif()

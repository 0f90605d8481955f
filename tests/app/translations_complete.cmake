# Every German text of the window has its English: the window's sources are
# read again into a copy of the .ts, so a text added without a translation
# shows as unfinished, and lrelease must report none.
file(MAKE_DIRECTORY ${WORK})
configure_file(${TS} ${WORK}/morvanta_en.ts COPYONLY)
execute_process(COMMAND ${LUPDATE} ${SOURCES} -no-obsolete -locations none -ts ${WORK}/morvanta_en.ts
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed: ${errors}")
endif()
execute_process(COMMAND ${LRELEASE} ${WORK}/morvanta_en.ts -qm ${WORK}/morvanta_en.qm
                RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
message(STATUS "${report}")
if(NOT status EQUAL 0 OR report MATCHES "[1-9][0-9]* unfinished" OR report MATCHES "untranslated")
  file(READ ${WORK}/morvanta_en.ts ts)
  string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"unfinished\">" missing "${ts}")
  message(FATAL_ERROR "German texts without English:\n${missing}")
endif()

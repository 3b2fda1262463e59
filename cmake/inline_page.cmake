# Puts the program's script into the web page's template, so that the page
# is one file. Run as: cmake -DTEMPLATE=... -DSCRIPT=... -DOUTPUT=... -P
# inline_page.cmake. "</script" inside the script would end the page's
# script element early; written as "<\/script" it means the same to
# JavaScript.
file(READ ${TEMPLATE} page)
file(READ ${SCRIPT} script)
string(REPLACE "</script" "<\\/script" script "${script}")
string(FIND "${page}" "@TESSAL_PROGRAM@" place)
if(place EQUAL -1)
  message(FATAL_ERROR "${TEMPLATE} has no @TESSAL_PROGRAM@ for the program's script")
endif()
string(REPLACE "@TESSAL_PROGRAM@" "${script}" page "${page}")
file(WRITE ${OUTPUT}.part "${page}")
file(RENAME ${OUTPUT}.part ${OUTPUT})

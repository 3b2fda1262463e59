# The teachers' guide as one HTML page for the packages: docs/anleitung.md
# through cmark-gfm (GitHub's Markdown, with its tables and the guide's own
# <img> elements), each picture put into the page as a data: address, so that
# the page is one file that opens anywhere, as the web page does.
# Run as: cmake -DCMARK=... -DGUIDE=docs/anleitung.md -DOUTPUT=... -P guide_page.cmake
get_filename_component(docs ${GUIDE} DIRECTORY)
execute_process(COMMAND ${CMARK} --extension table --unsafe ${GUIDE}
  OUTPUT_VARIABLE body RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmark-gfm could not read ${GUIDE}")
endif()
string(REGEX MATCHALL "src=\"[^\"]+\\.(png|gif|svg)\"" pictures "${body}")
list(REMOVE_DUPLICATES pictures)
foreach(picture IN LISTS pictures)
  string(REGEX REPLACE "^src=\"(.*)\"$" "\\1" path "${picture}")
  string(REGEX REPLACE "^.*\\.([a-z]+)$" "\\1" type "${path}")
  if(type STREQUAL "svg")
    set(type "svg+xml")
  endif()
  execute_process(COMMAND base64 -w 0 ${docs}/${path} OUTPUT_VARIABLE encoded
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the guide's picture ${docs}/${path} cannot be read")
  endif()
  string(REPLACE "${picture}" "src=\"data:image/${type};base64,${encoded}\"" body "${body}")
endforeach()
file(WRITE ${OUTPUT}.part "<!doctype html>
<html lang=\"de\">
<head>
<meta charset=\"utf-8\">
<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">
<title>Tessalvorkantion: Anleitung für Lehrkräfte</title>
<style>
  body { max-width: 48em; margin: 1em auto 3em; padding: 0 1em; font: 16px/1.5 sans-serif; }
  img { max-width: 100%; height: auto; image-rendering: pixelated; }
  table { border-collapse: collapse; } th, td { border: 1px solid #bbb; padding: 0.2em 0.6em; }
  pre { background: #f4f4f4; padding: 0.6em; overflow-x: auto; }
  code { background: #f4f4f4; }
</style>
</head>
<body>
${body}<footer><p>Tessalvorkantion, MIT-Lizenz.</p></footer>
</body>
</html>
")
file(RENAME ${OUTPUT}.part ${OUTPUT})

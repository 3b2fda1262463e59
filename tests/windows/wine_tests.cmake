# Tests of the Windows build run under wine, all in one wine prefix made
# fresh for each test run (its first start, wineboot, is the slow part) and
# removed after it.
set(TESSAL_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
set(wine_prefix_script ${CMAKE_CURRENT_LIST_DIR}/wine_prefix.sh)

add_test(NAME Windows.WineStarts COMMAND bash ${wine_prefix_script} start ${TESSAL_WINE_PREFIX})
add_test(NAME Windows.WineStops COMMAND bash ${wine_prefix_script} stop ${TESSAL_WINE_PREFIX})
set_tests_properties(Windows.WineStarts PROPERTIES FIXTURES_SETUP wine TIMEOUT 300
  SKIP_RETURN_CODE 77)
set_tests_properties(Windows.WineStops PROPERTIES FIXTURES_CLEANUP wine TIMEOUT 60)

# tessal_add_wine_test(NAME TIMEOUT COMMAND ...): a test that needs the prefix.
function(tessal_add_wine_test name timeout)
  add_test(NAME ${name} ${ARGN})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout} FIXTURES_REQUIRED wine
    SKIP_RETURN_CODE 77
    ENVIRONMENT "WINEPREFIX=${TESSAL_WINE_PREFIX}")
endfunction()

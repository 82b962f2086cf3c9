# Prints one line per ctest test whose result ctest turns, read from `ctest --show-only=json-v1`:
# WILL_FAIL passes a failing program; PASS_REGULAR_EXPRESSION passes on a line of output whatever the
# program's status, a crash included. Usage: cmake -DLISTING=<json file> -P ctest_turned_results.cmake

# The last index of the JSON array at the path (the arguments after `json`); -1 where it is missing
# or empty. Items are read by index: a CMake list would split them at their semicolons.
function(json_last_index out json)
    string(JSON count ERROR_VARIABLE missing LENGTH "${json}" ${ARGN})
    if(missing OR count EQUAL 0)
        set(${out} -1 PARENT_SCOPE)
    else()
        math(EXPR last "${count} - 1")
        set(${out} ${last} PARENT_SCOPE)
    endif()
endfunction()

file(READ "${LISTING}" listing)
json_last_index(last_test "${listing}" tests)
foreach(test RANGE 0 ${last_test})
    if(last_test LESS 0)
        break()
    endif()
    string(JSON name GET "${listing}" tests ${test} name)
    json_last_index(last_property "${listing}" tests ${test} properties)
    foreach(property RANGE 0 ${last_property})
        if(last_property LESS 0)
            break()
        endif()
        string(JSON property_name GET "${listing}" tests ${test} properties ${property} name)
        string(JSON value GET "${listing}" tests ${test} properties ${property} value)
        if(property_name STREQUAL "WILL_FAIL" AND value)
            message("${name}: WILL_FAIL, a failure passes it")
        elseif(property_name STREQUAL "PASS_REGULAR_EXPRESSION")
            message("${name}: PASS_REGULAR_EXPRESSION, its exit status counts for nothing")
        endif()
    endforeach()
endforeach()

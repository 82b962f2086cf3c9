# The tests that draw on a virtual display (the views, the window's runs, the screenshot) render
# in software under the sanitizers. Started all at once beside the rest of the
# suite on a machine that other builds already load, they shared the cores so thinly that dozens
# ended at their time limits with every finished function passed. CTest gives each a slot of the
# "display" resource: as many run at once as there are cores (a view test keeps about a third of a
# core busy, so they take half the machine at most; QUORVEL_DISPLAY_SLOTS sets the number), and
# the others wait for a slot instead of failing. The test presets read the resource file written
# here; a run without it (ctest --test-dir) starts them without the limit.
cmake_host_system_information(RESULT quorvel_cores QUERY NUMBER_OF_LOGICAL_CORES)
set(quorvel_default_display_slots "${quorvel_cores}")
if(quorvel_default_display_slots LESS 2)
    set(quorvel_default_display_slots 2)
endif()
set(QUORVEL_DISPLAY_SLOTS "${quorvel_default_display_slots}" CACHE STRING
    "How many tests on virtual displays CTest runs at once")
file(WRITE "${PROJECT_BINARY_DIR}/test-resources.json"
    "{\"version\": {\"major\": 1, \"minor\": 0}, \"local\": [{\"display\": [{\"id\": \"0\", \"slots\": ${QUORVEL_DISPLAY_SLOTS}}]}]}\n")

# Runs the tests in one slot of the display resource each.
function(quorvel_display_tests)
    set_tests_properties(${ARGN} PROPERTIES RESOURCE_GROUPS "display:1")
endfunction()

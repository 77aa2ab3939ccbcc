# Runs tintara-host COUNT times on a script that loads Tintara and makes 0, 1, ... COUNT-1 nodes,
# so that whatever the libraries of the module allocate while it is closed at the end of the run
# lands one slot further on the heap each time. Every run must exit with status 0 and print
# nothing on the error stream: under the sanitizers, the leak check at exit must not depend on
# where those blocks land.
#   -DRUNNER=path  -DWORKDIR=folder for the scripts  -DCOUNT=number of runs

file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")
set(script "loadPlugin Tintara;\n")
set(failures "")
math(EXPR last "${COUNT} - 1")
foreach(nodes RANGE 0 ${last})
  file(WRITE "${WORKDIR}/nodes${nodes}.mel" "${script}")
  execute_process(
    COMMAND "${RUNNER}" "${WORKDIR}/nodes${nodes}.mel"
    OUTPUT_QUIET
    ERROR_VARIABLE err
    RESULT_VARIABLE status
    TIMEOUT 60)
  if(NOT status STREQUAL "0" OR NOT err STREQUAL "")
    string(APPEND failures "--- ${nodes} node(s): exit status ${status}\n${err}")
  endif()
  string(APPEND script "createNode constant3d;\n")
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()

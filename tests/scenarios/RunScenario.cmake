# Runs tintara-host on one scenario and compares its stdout and stderr with the expected files.
#   -DRUNNER=path  -DSCENARIO=path/name.mel (expects name.out and name.err beside it)
# A scenario runs with --keep-going unless its name starts with "stop_".
#   -DWORKDIR=folder the run starts in; the files of the scenario folder's fixtures/ are copied there
# The expected exit status is 1 when the expected stderr holds an "// Error:" line, else 0.
# An optional name.setup.cmake beside the scenario runs after the fixtures are copied, to make
# what a repository cannot hold (named pipes, links to built files) in WORKDIR; it may also add
# runner arguments to the list `arguments`.
# A run that takes longer than a minute is stopped and fails (a runner waiting on a pipe).

file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")
get_filename_component(folder "${SCENARIO}" DIRECTORY)
get_filename_component(name "${SCENARIO}" NAME_WE)
file(READ "${folder}/${name}.out" expected_out)
file(READ "${folder}/${name}.err" expected_err)
set(arguments --keep-going "${SCENARIO}")
if(name MATCHES "^stop_")
  set(arguments "${SCENARIO}")
endif()
file(GLOB fixtures "${folder}/fixtures/*")
if(fixtures)
  file(COPY ${fixtures} DESTINATION "${WORKDIR}")
endif()
if(EXISTS "${folder}/${name}.setup.cmake")
  include("${folder}/${name}.setup.cmake")
endif()

execute_process(
  COMMAND "${RUNNER}" ${arguments}
  WORKING_DIRECTORY "${WORKDIR}"
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE status
  TIMEOUT 60)

string(FIND "${expected_err}" "// Error:" error_at)
if(error_at EQUAL -1)
  set(expected_status 0)
else()
  set(expected_status 1)
endif()

set(failed FALSE)
if(NOT out STREQUAL expected_out)
  message("--- stdout differs. Expected:\n${expected_out}--- Got:\n${out}---")
  set(failed TRUE)
endif()
if(NOT err STREQUAL expected_err)
  message("--- stderr differs. Expected:\n${expected_err}--- Got:\n${err}---")
  set(failed TRUE)
endif()
if(NOT status STREQUAL expected_status)
  message("--- exit status ${status}, expected ${expected_status}")
  set(failed TRUE)
endif()
if(failed)
  message(FATAL_ERROR "scenario failed")
endif()

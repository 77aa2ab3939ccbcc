# Named pipes where the scenario names files, and a folder named like a mesh file; the runner is
# also given a pipe as its first script.
foreach(pipe pipe.mel pipe.obj pipe_out.obj)
  execute_process(COMMAND mkfifo "${WORKDIR}/${pipe}" RESULT_VARIABLE made)
  if(NOT made EQUAL 0)
    message(FATAL_ERROR "cannot make the named pipe ${pipe}")
  endif()
endforeach()
file(MAKE_DIRECTORY "${WORKDIR}/folder.obj")
list(PREPEND arguments pipe.mel)

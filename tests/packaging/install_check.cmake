# Installs the build into a fresh prefix and tries what a technician would: the files in
# their standard places, the validators on the desktop entry and metainfo (when installed),
# the checker on the installed course and the installed program starting on it.
set(prefix ${BUILD_DIR}/install-check)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()

foreach(f bin/quorvane bin/quorvane-check etc/quorvane/Quorvane.ini share/applications/org.quorvane.Quorvane.desktop
          share/metainfo/org.quorvane.Quorvane.metainfo.xml
          share/icons/hicolor/scalable/apps/org.quorvane.Quorvane.svg
          share/icons/hicolor/48x48/apps/org.quorvane.Quorvane.png)
  if(NOT EXISTS ${prefix}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()

# The computer's settings file, readable by every account, ships the master password off.
file(STRINGS ${prefix}/etc/quorvane/Quorvane.ini master REGEX "^[ \t]*[Mm][Aa][Ss][Tt][Ee][Rr][Pp][Aa][Ss][Ss][Ww][Oo][Rr][Dd][ \t]*=")
if(master)
  message(FATAL_ERROR "the computer's settings file switches the master password on: ${master}")
endif()
if(NOT EXISTS ${prefix}/share/doc/quorvane/settings.md)
  message(FATAL_ERROR "not installed: share/doc/quorvane/settings.md")
endif()

find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} validate --no-net
                          ${prefix}/share/metainfo/org.quorvane.Quorvane.metainfo.xml
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "appstreamcli refuses the metainfo:\n${out}")
  endif()
endif()
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${prefix}/share/applications/org.quorvane.Quorvane.desktop
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate refuses the desktop entry:\n${out}")
  endif()
endif()

# Through the link on the path, as a learner's menu entry starts it.
execute_process(COMMAND ${prefix}/bin/quorvane-check RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed checker finds no sound course beside itself:\n${out}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen HOME=${prefix}/home
                        timeout 4 ${prefix}/bin/quorvane
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 124)  # still running when stopped: it started and waits for the learner
  message(FATAL_ERROR "the installed program ended early (${rc}):\n${out}")
endif()
# Records go to the computer user's own folder, never beside the installed program.
file(GLOB under_prefix LIST_DIRECTORIES true ${prefix}/lib*/quorvane/Users ${prefix}/lib/*/quorvane/Users)
if(under_prefix)
  message(FATAL_ERROR "the installed program made a Users folder beside itself: ${under_prefix}")
endif()
if(NOT IS_DIRECTORY ${prefix}/home/.local/share/Quorvane/Users)
  message(FATAL_ERROR "the installed program made no Users folder")
endif()
file(REMOVE_RECURSE ${prefix})

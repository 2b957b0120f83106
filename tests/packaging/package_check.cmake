# Builds the Debian package as a technician would (cpack -G DEB) into a folder of its own
# and looks inside: the files a classroom computer needs in their standard places, nothing
# elsewhere, stripped programs, and dependencies without a desktop theme behind them.
# Without the Debian tools there is no package to look at: the test is skipped.
foreach(tool dpkg-deb dpkg-shlibdeps)
  find_program(found_${tool} ${tool})
  if(NOT found_${tool})
    message("SKIPPED: ${tool} is not installed")
    return()
  endif()
endforeach()
if(NOT EXISTS "${CPACK}")
  message("SKIPPED: cpack is not installed")
  return()
endif()

set(out ${BUILD_DIR}/package-check)
file(REMOVE_RECURSE ${out})
execute_process(COMMAND ${CPACK} -G DEB -B ${out} --config ${BUILD_DIR}/CPackConfig.cmake
                WORKING_DIRECTORY ${BUILD_DIR} RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
file(GLOB debs ${out}/*.deb)
list(LENGTH debs n)
if(NOT rc EQUAL 0 OR NOT n EQUAL 1)
  message(FATAL_ERROR "cpack -G DEB made no package (${rc}):\n${log}")
endif()

execute_process(COMMAND dpkg-deb -c ${debs} OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dpkg-deb cannot list ${debs}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(paths)
foreach(line IN LISTS lines)
  # "perms owner size date time ./path" or "l... ./link -> target"; folders end in "/"
  if(line MATCHES "^(.)[^ ]* +[^ ]+ +[0-9]+ [^ ]+ [^ ]+ (\\./.*[^/])$")
    set(p "${CMAKE_MATCH_2}")
    if(CMAKE_MATCH_1 STREQUAL "l")
      string(REGEX REPLACE " -> .*$" "" p "${p}")
    endif()
    list(APPEND paths "${p}")
  endif()
endforeach()

set(lib "usr/lib/([^/]+/)?quorvane")
foreach(needed "usr/bin/quorvane" "usr/bin/quorvane-check" "${lib}/quorvane" "${lib}/quorvane-check"
               "${lib}/Exercises/Present Simple.txt" "${lib}/Notes/Exercise List.txt" "${lib}/Graphics/Face1.bmp"
               "${lib}/Word_lists/[^/]+.txt" "usr/share/doc/quorvane/copyright" "usr/share/doc/quorvane/changelog.gz"
               "usr/share/man/man1/quorvane.1.gz" "usr/share/man/man1/quorvane-check.1.gz"
               "usr/share/applications/org.quorvane.Quorvane.desktop"
               "usr/share/metainfo/org.quorvane.Quorvane.metainfo.xml"
               "usr/share/icons/hicolor/scalable/apps/org.quorvane.Quorvane.svg")
  set(present OFF)
  foreach(p IN LISTS paths)
    if(p MATCHES "^\\./${needed}$")
      set(present ON)
    endif()
  endforeach()
  if(NOT present)
    message(FATAL_ERROR "the package lacks ${needed}:\n${listing}")
  endif()
endforeach()
# Learners' records are never shipped; the computer's settings may live under /etc/quorvane.
foreach(p IN LISTS paths)
  if(p MATCHES "/Users/" OR NOT p MATCHES "^\\./(usr/bin/quorvane(-check)?|${lib}/.+|etc/quorvane/.+|usr/share/(applications|metainfo|icons/hicolor|doc/quorvane|man/man1)/.+)$")
    message(FATAL_ERROR "the package holds ${p}, which does not belong there")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb -f ${debs} Depends OUTPUT_VARIABLE depends)
execute_process(COMMAND dpkg-deb -f ${debs} Recommends Suggests OUTPUT_VARIABLE more)
foreach(dep libqt6widgets6 libsodium qt6-qpa-plugins fonts-dejavu-core)
  if(NOT depends MATCHES "${dep}")
    message(FATAL_ERROR "the package does not depend on ${dep}: ${depends}")
  endif()
endforeach()
if(depends MATCHES "gtk" OR NOT more STREQUAL "")
  message(FATAL_ERROR "the package pulls in more than it needs:\n${depends}\n${more}")
endif()

# The installed programs carry no symbol tables or debugging sections.
find_program(READELF readelf)
if(READELF)
  execute_process(COMMAND dpkg-deb -x ${debs} ${out}/root RESULT_VARIABLE rc)
  file(GLOB programs ${out}/root/usr/lib/quorvane/quorvane* ${out}/root/usr/lib/*/quorvane/quorvane*)
  if(NOT programs)
    message(FATAL_ERROR "no program unpacked from ${debs}")
  endif()
  foreach(program ${programs})
    execute_process(COMMAND ${READELF} -S -W ${program} OUTPUT_VARIABLE sections)
    if(sections MATCHES "\\.symtab|\\.debug_")
      message(FATAL_ERROR "${program} is not stripped")
    endif()
  endforeach()
endif()
file(REMOVE_RECURSE ${out})

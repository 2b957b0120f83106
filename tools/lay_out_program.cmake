# Copies the course folders from SRC to DST; leaves DST/Users alone once it exists.
foreach(folder Exercises Graphics Notes Word_lists)
  file(REMOVE_RECURSE ${DST}/${folder})
  # A course still being written may not have every folder yet.
  if(EXISTS ${SRC}/${folder})
    file(COPY ${SRC}/${folder} DESTINATION ${DST})
  endif()
endforeach()
if(NOT EXISTS ${DST}/Users)
  file(MAKE_DIRECTORY ${DST}/Users)
endif()

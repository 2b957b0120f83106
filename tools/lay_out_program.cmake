# Copies the course folders from SRC to DST; leaves DST/Users alone once it exists.
foreach(folder Exercises Graphics Notes Word_lists)
  file(REMOVE_RECURSE ${DST}/${folder})
  if(EXISTS ${SRC}/${folder})
    file(COPY ${SRC}/${folder} DESTINATION ${DST})
  else()
    # A course still being written may lack a folder; the program then reports what is missing.
    file(MAKE_DIRECTORY ${DST}/${folder})
  endif()
endforeach()
if(NOT EXISTS ${DST}/Users)
  file(MAKE_DIRECTORY ${DST}/Users)
endif()

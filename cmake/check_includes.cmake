# Includes run one way: game -> engine -> platform. See bk_restrict_includes.
file(GLOB_RECURSE files ${FOLDER}/*.h ${FOLDER}/*.cpp)
foreach(file IN LISTS files)
  file(STRINGS ${file} includes REGEX "^#include \"")
  list(FILTER includes EXCLUDE REGEX "^#include \"(${ALLOWED})/")
  if(includes)
    message(SEND_ERROR "${file} may only include from ${ALLOWED}: ${includes}")
  endif()
endforeach()

# The guide shows the example module's files as they are: each file's whole
# text stands in the guide as a fenced block.
#   cmake -DGUIDE=docs/writing-a-module.md -DEXAMPLE=docs/module-example -P guide-shows-example.cmake
file(READ "${GUIDE}" guide)
file(GLOB files "${EXAMPLE}/*")
set(missing "")
foreach(path IN LISTS files)
  get_filename_component(name "${path}" NAME)
  file(READ "${path}" text)
  string(FIND "${guide}" "\n${text}```" at)
  if(at EQUAL -1)
    list(APPEND missing "${name}")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "The guide does not show these files as they are: ${missing}")
endif()
message(STATUS "The guide shows the example's files as they are")

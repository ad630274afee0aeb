# Lays out the bundled installation: the assets (with {{scramble:TEXT}} values
# scrambled) and the built binaries.
# -DASSETS=dir -DOUT=dir -DMULTIPLIER=n -DBINARIES=a|b|c [-DOBJCOPY=tool -DSYMBOLS=dir]
# With OBJCOPY, programs and libraries are shipped stripped; their debug
# information goes to SYMBOLS/NAME.debug, linked from the binary by name.
include(${CMAKE_CURRENT_LIST_DIR}/Scramble.cmake)

file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
file(GLOB_RECURSE assets RELATIVE "${ASSETS}" "${ASSETS}/*")
foreach(asset IN LISTS assets)
  get_filename_component(folder "${OUT}/${asset}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  if(asset MATCHES "\\.(cfg|dll|ini|txt|html)$")
    file(READ "${ASSETS}/${asset}" text)
    while(text MATCHES "{{scramble:([^}]*)}}")
      set(plain "${CMAKE_MATCH_1}")
      torva_scramble("${plain}" ${MULTIPLIER} scrambled)
      string(REPLACE "{{scramble:${plain}}}" "${scrambled}" text "${text}")
    endwhile()
    # Profile files are read by Windows: give them Windows line ends.
    string(REPLACE "\r\n" "\n" text "${text}")
    string(REPLACE "\n" "\r\n" text "${text}")
    file(WRITE "${OUT}/${asset}" "${text}")
  else()
    file(COPY "${ASSETS}/${asset}" DESTINATION "${folder}")
  endif()
endforeach()
string(REPLACE "|" ";" BINARIES "${BINARIES}")
if(OBJCOPY AND SYMBOLS)
  file(REMOVE_RECURSE "${SYMBOLS}")
  file(MAKE_DIRECTORY "${SYMBOLS}")
endif()
foreach(binary IN LISTS BINARIES)
  get_filename_component(name "${binary}" NAME)
  if(OBJCOPY AND SYMBOLS AND name MATCHES "\\.(dll|exe)$")
    execute_process(COMMAND "${OBJCOPY}" --only-keep-debug "${binary}" "${SYMBOLS}/${name}.debug"
                    RESULT_VARIABLE kept)
    # The link is looked up by name, beside the binary or in the debugger's path.
    execute_process(COMMAND "${OBJCOPY}" --strip-all "--add-gnu-debuglink=${SYMBOLS}/${name}.debug"
                            "${binary}" "${OUT}/${name}"
                    RESULT_VARIABLE stripped)
    if(NOT kept EQUAL 0 OR NOT stripped EQUAL 0)
      message(FATAL_ERROR "Could not strip ${binary}")
    endif()
  else()
    file(COPY "${binary}" DESTINATION "${OUT}")
  endif()
endforeach()

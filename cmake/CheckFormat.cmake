# Fails when a C++ file of the tree is not as .clang-format lays it out.
#   cmake -DSOURCE=<the source tree> -DCLANG_FORMAT=<program> -P cmake/CheckFormat.cmake
# The style is written for clang-format 14 (Debian 12's); another version
# lays some lines out differently, so the check is skipped there (exit 77).
cmake_minimum_required(VERSION 3.20)
execute_process(COMMAND ${CLANG_FORMAT} --version OUTPUT_VARIABLE version)
if(NOT version MATCHES "version 14\\.")
  message("skipped: the style is checked with clang-format 14, this is ${version}")
  cmake_language(EXIT 77)
endif()
set(folders core authoring include platform config language system module controls skin windows livereload
    standins host tools bench tests docs)
set(files "")
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE found ${SOURCE}/${folder}/*.cpp ${SOURCE}/${folder}/*.h)
  list(APPEND files ${found})
endforeach()
execute_process(COMMAND ${CLANG_FORMAT} --style=file --dry-run --Werror ${files}
                WORKING_DIRECTORY ${SOURCE} RESULT_VARIABLE result ERROR_VARIABLE complaints)
if(NOT result EQUAL 0)
  message("${complaints}")
  message(FATAL_ERROR "C++ files differ from .clang-format's layout: run clang-format -i --style=file on them")
endif()
list(LENGTH files count)
message(STATUS "${count} C++ files as .clang-format lays them out")

# Native (Linux) build: core/, authoring/ and their tests under AddressSanitizer and UBSan.
set(TORVA_SANITIZE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
target_compile_options(torva_core PRIVATE ${TORVA_SANITIZE} -g)
target_link_options(torva_core PUBLIC ${TORVA_SANITIZE})
target_compile_options(torva_authoring PRIVATE ${TORVA_SANITIZE} -g)

file(GLOB core_test_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/core/*.cpp)
add_executable(core_tests ${core_test_sources})
target_compile_options(core_tests PRIVATE ${TORVA_SANITIZE} -g -Wall -Wextra)
target_link_libraries(core_tests PRIVATE torva_core gtest_main)
# Some tests read the bundled skins and the fuzz inputs of the source tree.
target_compile_definitions(core_tests PRIVATE TORVA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
add_test(NAME core_native COMMAND core_tests)
set_tests_properties(core_native PROPERTIES LABELS core)

file(GLOB authoring_test_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/authoring/*.cpp)
add_executable(authoring_tests ${authoring_test_sources})
target_compile_options(authoring_tests PRIVATE ${TORVA_SANITIZE} -g -Wall -Wextra)
target_include_directories(authoring_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/core)
target_link_libraries(authoring_tests PRIVATE torva_authoring gtest_main)
add_test(NAME authoring_native COMMAND authoring_tests)
set_tests_properties(authoring_native PROPERTIES LABELS authoring)

# The reference of the skin format is written from the table of keys; the one
# in docs/ must be what the table gives (scripts/skin-format.sh writes it).
add_executable(skin_format_reference ${CMAKE_SOURCE_DIR}/tools/skinformat/SkinFormatMain.cpp)
target_compile_options(skin_format_reference PRIVATE ${TORVA_SANITIZE} -g -Wall -Wextra)
target_link_libraries(skin_format_reference PRIVATE torva_authoring)
add_test(NAME skin_format_reference COMMAND skin_format_reference --check ${CMAKE_SOURCE_DIR}/docs/skin-format.md)
set_tests_properties(skin_format_reference PROPERTIES LABELS core)

# Every include line of the library's folders keeps to their layers.
add_test(NAME layers COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake)
set_tests_properties(layers PROPERTIES LABELS core)

# Every C++ file of the tree as .clang-format lays it out.
find_program(TORVA_CLANG_FORMAT clang-format)
if(TORVA_CLANG_FORMAT)
  add_test(NAME format COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR} -DCLANG_FORMAT=${TORVA_CLANG_FORMAT}
                                -P ${CMAKE_SOURCE_DIR}/cmake/CheckFormat.cmake)
  set_tests_properties(format PROPERTIES LABELS core SKIP_RETURN_CODE 77)
endif()

include(${CMAKE_SOURCE_DIR}/cmake/Fuzz.cmake OPTIONAL)

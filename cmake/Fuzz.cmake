# Fuzz targets for the parsers of outside input in core/ (and the linter in authoring/).
# With clang's libFuzzer they are
# built by clang directly (the rest of the native build uses the default
# compiler) and each runs for a bounded time as a test; without libFuzzer the
# same targets run from a seeded random driver under the sanitizers.
# Inputs under tests/fuzz/<target>/ (seeds and kept crash inputs) run first.
set(TORVA_FUZZ_SECONDS 10 CACHE STRING "Time budget of each libFuzzer test, in seconds")
set(TORVA_FUZZ_RANDOM_RUNS 20000 CACHE STRING "Inputs of each random-driver test when libFuzzer is missing")

set(fuzz_source_dir ${CMAKE_SOURCE_DIR}/tests/fuzz)
# target -> harness, and the core (and authoring) sources it needs
set(fuzz_targets skin_fields skin_values skin_section skin_table_lines unscramble icmp_reply picture_header name_lists hex_color history_list control_lines language_skin_files skin_lint)
set(fuzz_harness_skin_fields SkinFieldsFuzzer.cpp)
set(fuzz_core_skin_fields SkinFields.cpp SkinValueSyntax.cpp)
set(fuzz_harness_skin_values SkinValuesFuzzer.cpp)
set(fuzz_core_skin_values SkinFields.cpp SkinValueSyntax.cpp)
set(fuzz_harness_skin_section SkinSectionFuzzer.cpp)
set(fuzz_core_skin_section SkinFields.cpp SkinValueSyntax.cpp SkinSectionLines.cpp)
set(fuzz_harness_skin_table_lines SkinTableLinesFuzzer.cpp)
set(fuzz_core_skin_table_lines SkinFields.cpp SkinValueSyntax.cpp SkinTableLines.cpp)
set(fuzz_harness_unscramble UnscrambleFuzzer.cpp)
set(fuzz_core_unscramble Scrambling.cpp)
set(fuzz_harness_icmp_reply IcmpReplyFuzzer.cpp)
set(fuzz_core_icmp_reply IcmpPacket.cpp)
set(fuzz_harness_picture_header PictureHeaderFuzzer.cpp)
set(fuzz_core_picture_header PictureHeader.cpp PlainBitmapFile.cpp)
set(fuzz_harness_name_lists NameListsFuzzer.cpp)
set(fuzz_core_name_lists NameList.cpp InstallationNames.cpp VersionText.cpp)
set(fuzz_harness_control_lines ControlLinesFuzzer.cpp)
set(fuzz_core_control_lines ControlLines.cpp ControlAnchors.cpp LineLayout.cpp HexColor.cpp SkinFields.cpp
    SkinValueSyntax.cpp)
set(fuzz_harness_language_skin_files LanguageSkinFilesFuzzer.cpp)
set(fuzz_core_language_skin_files LanguageSkinFiles.cpp)
set(fuzz_harness_skin_lint SkinLintFuzzer.cpp)
set(fuzz_authoring_skin_lint SkinLinter.cpp SkinLintLists.cpp SkinLintValues.cpp SkinLintPictures.cpp SkinLintAnchors.cpp
    ProfileText.cpp ClosestName.cpp)
set(fuzz_core_skin_lint SkinSectionKeys.cpp SkinValueSyntax.cpp SkinFields.cpp SkinSectionLines.cpp SkinTableLines.cpp
    ControlLines.cpp ControlAnchors.cpp LineLayout.cpp ExtensionLines.cpp FrameStrips.cpp FrameLayout.cpp FrameSizing.cpp
    SkinPaths.cpp LanguageSkinFiles.cpp HexColor.cpp DisplayScale.cpp TabOrder.cpp)
set(fuzz_harness_hex_color HexColorFuzzer.cpp)
set(fuzz_core_hex_color HexColor.cpp)
set(fuzz_harness_history_list HistoryListFuzzer.cpp)
set(fuzz_core_history_list HistoryList.cpp NameList.cpp)

set(fuzz_flags -std=c++17 -g -O1 -Wall -Wextra -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)

# Is libFuzzer usable? Build a trivial target once at configure time.
find_program(TORVA_CLANGXX NAMES clang++ clang++-14)
set(TORVA_HAVE_LIBFUZZER OFF)
if(TORVA_CLANGXX)
  set(probe_dir ${CMAKE_BINARY_DIR}/fuzz-probe)
  file(WRITE ${probe_dir}/probe.cpp
       "#include <cstddef>\n#include <cstdint>\n"
       "extern \"C\" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }\n")
  execute_process(COMMAND ${TORVA_CLANGXX} ${fuzz_flags} ${probe_dir}/probe.cpp -o ${probe_dir}/probe
                  RESULT_VARIABLE probe_result OUTPUT_QUIET ERROR_QUIET)
  if(probe_result EQUAL 0)
    set(TORVA_HAVE_LIBFUZZER ON)
  endif()
endif()
message(STATUS "Fuzz targets: libFuzzer ${TORVA_HAVE_LIBFUZZER}")

file(GLOB fuzz_headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/core/*.h ${CMAKE_SOURCE_DIR}/authoring/*.h
     ${fuzz_source_dir}/*.h)
foreach(target IN LISTS fuzz_targets)
  set(harness ${fuzz_source_dir}/${fuzz_harness_${target}})
  list(TRANSFORM fuzz_core_${target} PREPEND ${CMAKE_SOURCE_DIR}/core/ OUTPUT_VARIABLE fuzz_core_sources)
  list(TRANSFORM fuzz_authoring_${target} PREPEND ${CMAKE_SOURCE_DIR}/authoring/ OUTPUT_VARIABLE fuzz_authoring_sources)
  list(APPEND fuzz_core_sources ${fuzz_authoring_sources})
  set(inputs ${fuzz_source_dir}/${target})
  if(TORVA_HAVE_LIBFUZZER)
    set(binary ${CMAKE_BINARY_DIR}/fuzz/fuzz_${target})
    add_custom_command(
      OUTPUT ${binary}
      COMMAND ${TORVA_CLANGXX} ${fuzz_flags} -I${CMAKE_SOURCE_DIR}/core -I${CMAKE_SOURCE_DIR}/authoring ${harness}
              ${fuzz_core_sources} -o ${binary}
      DEPENDS ${harness} ${fuzz_core_sources} ${fuzz_headers}
      COMMENT "Building fuzz target ${target} with libFuzzer" VERBATIM)
    add_custom_target(fuzz_${target} ALL DEPENDS ${binary})
    # New inputs go to the build folder; a crash input is written there too,
    # to be kept under tests/fuzz/<target>/ as a regression case.
    set(work ${CMAKE_BINARY_DIR}/fuzz/${target}-corpus)
    set(artifacts ${CMAKE_BINARY_DIR}/fuzz/${target}-crashes)
    file(MAKE_DIRECTORY ${work} ${artifacts})
    add_test(NAME fuzz_${target}
             COMMAND ${binary} -max_total_time=${TORVA_FUZZ_SECONDS} -timeout=10 -max_len=8192 -rss_limit_mb=2048
                     -print_final_stats=1 -artifact_prefix=${artifacts}/ ${work} ${inputs})
    math(EXPR fuzz_timeout "${TORVA_FUZZ_SECONDS} + 120")
  else()
    add_executable(fuzz_${target} ${harness} ${fuzz_source_dir}/RandomInputDriver.cpp)
    target_compile_options(fuzz_${target} PRIVATE ${TORVA_SANITIZE} -g -Wall -Wextra)
    target_link_libraries(fuzz_${target} PRIVATE torva_authoring)
    add_test(NAME fuzz_${target} COMMAND fuzz_${target} -runs=${TORVA_FUZZ_RANDOM_RUNS} -seed=1 ${inputs})
    set(fuzz_timeout 300)
  endif()
  set_tests_properties(fuzz_${target} PROPERTIES LABELS fuzz TIMEOUT ${fuzz_timeout})
endforeach()

# Windows build (MinGW-w64): the module, the stand-ins, the sample host and,
# in the 64-bit build, the tests that run under Wine.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_SHARED_LIBRARY_PREFIX "")

if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(TORVA_DEFAULT_TESTS ON)
else()
  set(TORVA_DEFAULT_TESTS OFF)
  # The .def files name stdcall exports undecorated; the ordinal is what counts.
  add_link_options(-Wl,--enable-stdcall-fixup)
endif()
# The 32-bit build builds them too for scripts/test32.sh, which runs them under
# 32-bit Wine.
option(TORVA_BUILD_TESTS "Build the tests (run under Wine)" ${TORVA_DEFAULT_TESTS})

add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601 WINVER=0x0601)
set(TORVA_WARNINGS -Wall -Wextra)
set(TORVA_WINDOWS_LIBRARIES shlwapi shell32 ole32 oleaut32 uuid advapi32 version ws2_32 wininet
    user32 gdi32 msimg32 comctl32 oleacc)

# ---- the library's code: a target per folder, which sees only the folders
# below it (cmake/Layers.cmake), so an include that runs against the layers
# does not compile ----
include(${CMAKE_SOURCE_DIR}/cmake/Layers.cmake)
# livereload/: a skin author's live reload and the skin folder on disk as the
# linter reads it, above both the engine and authoring; the library exports
# CSkinLiveReload.
set(TORVA_LIBRARY_FOLDERS platform config language system controls skin windows module livereload)
# The scroll-bar skin library the module imports by name (a stand-in for the
# product's closed one).
add_library(SkinScrollBar SHARED standins/skinscrollbar/SkinScrollBar.cpp standins/skinscrollbar/SkinScrollBar.def)
target_compile_options(SkinScrollBar PRIVATE ${TORVA_WARNINGS})
target_link_libraries(SkinScrollBar PRIVATE user32 gdi32)

foreach(folder IN LISTS TORVA_LIBRARY_FOLDERS)
  file(GLOB folder_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  add_library(torva_${folder} OBJECT ${folder_sources})
  target_include_directories(torva_${folder} PUBLIC ${CMAKE_SOURCE_DIR}/${folder})
  target_compile_options(torva_${folder} PRIVATE ${TORVA_WARNINGS})
  foreach(below IN LISTS TORVA_BELOW_${folder})
    if(below STREQUAL "include")
      target_include_directories(torva_${folder} PUBLIC ${CMAKE_SOURCE_DIR}/include)
    else()
      target_link_libraries(torva_${folder} PUBLIC torva_${below})
    endif()
  endforeach()
endforeach()
# The library's own code exports the classes other modules derive from.
target_compile_definitions(torva_platform PUBLIC TORVA_LIBRARY)
target_link_libraries(torva_platform PUBLIC ${TORVA_WINDOWS_LIBRARIES})
target_link_libraries(torva_windows PUBLIC SkinScrollBar)

# Links the objects of every folder of the library into target.
function(torva_link_library_code target visibility)
  foreach(folder IN LISTS TORVA_LIBRARY_FOLDERS)
    target_link_libraries(${target} ${visibility} torva_${folder})
  endforeach()
endfunction()

# The library's resources: the dialog templates of its own windows.
file(GLOB window_resources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/windows/*.rc)
file(GLOB module_resources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/module/*.rc)
list(APPEND module_resources ${window_resources})
add_library(TorvaConfig SHARED ${CMAKE_SOURCE_DIR}/module/TorvaConfig.def ${module_resources})
torva_link_library_code(TorvaConfig PRIVATE)

# ---- the SDK: what the product's other modules build against ----
# `cmake --install . --component sdk --prefix DIR` writes include/ (the public
# headers, self-contained), lib/ (the import library and the CMake package
# TorvaConfig), bin/ (the DLLs) and doc/ (the guide). The build installs it to
# sdk/ and builds the modules of sdk-modules/ from there alone.
set(TORVA_SDK ${CMAKE_BINARY_DIR}/sdk)
file(GLOB sdk_headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/include/*.h)
install(FILES ${sdk_headers} DESTINATION include COMPONENT sdk)
install(TARGETS TorvaConfig RUNTIME DESTINATION bin COMPONENT sdk ARCHIVE DESTINATION lib COMPONENT sdk)
install(FILES $<TARGET_FILE:SkinScrollBar> DESTINATION bin COMPONENT sdk)
install(FILES ${CMAKE_SOURCE_DIR}/docs/writing-a-module.md DESTINATION doc COMPONENT sdk)
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(TORVA_SDK_ARCH "x86_64-w64-mingw32")
  set(TORVA_SDK_EXTRA_LINK_OPTIONS "")
else()
  set(TORVA_SDK_ARCH "i686-w64-mingw32")
  # Modules export their stdcall entry points undecorated through .def files.
  set(TORVA_SDK_EXTRA_LINK_OPTIONS ";-Wl,--enable-stdcall-fixup")
endif()
configure_file(${CMAKE_SOURCE_DIR}/cmake/TorvaConfigConfig.cmake.in ${CMAKE_BINARY_DIR}/TorvaConfigConfig.cmake @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/TorvaConfigConfig.cmake DESTINATION lib/cmake/TorvaConfig COMPONENT sdk)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/sdk.stamp
  COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --component sdk --prefix ${TORVA_SDK}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/sdk.stamp
  DEPENDS TorvaConfig SkinScrollBar ${sdk_headers} ${CMAKE_SOURCE_DIR}/docs/writing-a-module.md
          ${CMAKE_SOURCE_DIR}/cmake/TorvaConfigConfig.cmake.in
  COMMENT "Installing the SDK to ${TORVA_SDK}" VERBATIM)
add_custom_target(sdk DEPENDS ${CMAKE_BINARY_DIR}/sdk.stamp)

# The product's modules built from the installed SDK alone, as another team
# would build them: a compiler without this project's flags, find_package.
# Their DLLs go beside TorvaConfig.dll in bin/.
include(ExternalProject)
set(TORVA_MODULE_OUTPUT ${CMAKE_BINARY_DIR}/bin)
ExternalProject_Add(sdk_modules
  SOURCE_DIR ${CMAKE_SOURCE_DIR}/cmake/sdk-modules
  BINARY_DIR ${CMAKE_BINARY_DIR}/sdk-modules
  CMAKE_ARGS -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_SYSTEM_PROCESSOR=${CMAKE_SYSTEM_PROCESSOR}
             -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
             -DCMAKE_RC_COMPILER=${CMAKE_RC_COMPILER} -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
             -DTorvaConfig_DIR=${TORVA_SDK}/lib/cmake/TorvaConfig -DTORVA_SOURCE=${CMAKE_SOURCE_DIR}
             -DCMAKE_RUNTIME_OUTPUT_DIRECTORY=${TORVA_MODULE_OUTPUT}
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  DEPENDS sdk
  BUILD_BYPRODUCTS ${TORVA_MODULE_OUTPUT}/TorvaPlayer.dll ${TORVA_MODULE_OUTPUT}/sibling_dialog.dll
                   ${TORVA_MODULE_OUTPUT}/HelloModule.dll ${TORVA_MODULE_OUTPUT}/HelloHost.exe)

# ---- stand-ins ----
add_library(VersionInfoModule SHARED standins/versioninfo/VersionInfoModule.cpp standins/versioninfo/VersionInfoModule.def)
target_include_directories(VersionInfoModule PRIVATE ${CMAKE_SOURCE_DIR}/include)
target_compile_options(VersionInfoModule PRIVATE ${TORVA_WARNINGS})
target_link_libraries(VersionInfoModule PRIVATE torva_core oleaut32)

add_library(mlutil SHARED standins/mlutil/Translator.cpp standins/mlutil/mlutil.def)
target_include_directories(mlutil PRIVATE ${CMAKE_SOURCE_DIR}/include)
target_compile_options(mlutil PRIVATE ${TORVA_WARNINGS})
target_link_libraries(mlutil PRIVATE torva_core shell32 user32)

add_executable(Ostrel WIN32 standins/updater/Ostrel.cpp)
target_compile_options(Ostrel PRIVATE ${TORVA_WARNINGS})
target_link_options(Ostrel PRIVATE -municode)

# ---- the sample host ----
file(GLOB host_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/host/*.cpp ${CMAKE_SOURCE_DIR}/host/*.rc)
add_executable(TorvaHost ${host_sources})
target_include_directories(TorvaHost PRIVATE ${CMAKE_SOURCE_DIR}/include)
target_compile_options(TorvaHost PRIVATE ${TORVA_WARNINGS})
target_link_options(TorvaHost PRIVATE -municode)
target_link_libraries(TorvaHost PRIVATE ${TORVA_WINDOWS_LIBRARIES})

# ---- tools for skin authors: skinlint checks a skin folder, skinview renders it ----
foreach(tool skinlint skinview)
  file(GLOB tool_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/${tool}/*.cpp)
  add_executable(${tool} ${tool_sources})
  target_include_directories(${tool} PRIVATE ${CMAKE_SOURCE_DIR}/tools/${tool})
  target_compile_options(${tool} PRIVATE ${TORVA_WARNINGS})
  target_link_options(${tool} PRIVATE -municode)
  torva_link_library_code(${tool} PRIVATE)
endforeach()

# ---- the bundled installation, laid out in the build folder ----
set(TORVA_INSTALLATION ${CMAKE_BINARY_DIR}/installation)
file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/installation.stamp
  COMMAND ${CMAKE_COMMAND} -DASSETS=${CMAKE_SOURCE_DIR}/assets -DOUT=${TORVA_INSTALLATION}
          -DMULTIPLIER=${TORVA_SCRAMBLE_MULTIPLIER}
          -DOBJCOPY=${CMAKE_OBJCOPY} -DSYMBOLS=${CMAKE_BINARY_DIR}/installation-symbols
          "-DBINARIES=$<TARGET_FILE:TorvaConfig>|$<TARGET_LINKER_FILE:TorvaConfig>|$<TARGET_FILE:SkinScrollBar>|$<TARGET_FILE:VersionInfoModule>|$<TARGET_FILE:mlutil>|$<TARGET_FILE:Ostrel>|$<TARGET_FILE:TorvaHost>|${TORVA_MODULE_OUTPUT}/TorvaPlayer.dll"
          -P ${CMAKE_SOURCE_DIR}/cmake/BuildInstallation.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/installation.stamp
  DEPENDS ${asset_files} TorvaConfig sdk_modules ${TORVA_MODULE_OUTPUT}/TorvaPlayer.dll SkinScrollBar VersionInfoModule mlutil Ostrel TorvaHost ${CMAKE_SOURCE_DIR}/cmake/BuildInstallation.cmake
  COMMENT "Laying out the bundled installation" VERBATIM)
add_custom_target(installation ALL DEPENDS ${CMAKE_BINARY_DIR}/installation.stamp)

# ---- tests ----
if(TORVA_BUILD_TESTS)
  get_directory_property(targets_before_tests BUILDSYSTEM_TARGETS)
  # Each run of a Windows program gets a fresh copy of this template prefix.
  set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_SOURCE_DIR}/cmake/wine-run.sh;${CMAKE_BINARY_DIR}/wine-template")

  # Small libraries that tests load.
  file(GLOB fixture_dirs LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tests/fixtures/*)
  foreach(dir IN LISTS fixture_dirs)
    if(IS_DIRECTORY ${dir})
      get_filename_component(name ${dir} NAME)
      file(GLOB fixture_sources ${dir}/*.cpp ${dir}/*.def)
      add_library(${name} SHARED ${fixture_sources})
      target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/include ${CMAKE_SOURCE_DIR}/tests/support)
      target_link_libraries(${name} PRIVATE torva_core)
      list(APPEND TORVA_FIXTURES ${name})
    endif()
  endforeach()

  # A module of the product built from the installed SDK (sdk_modules); the
  # windows tests load it.
  list(APPEND TORVA_FIXTURES sdk_modules)

  file(GLOB support_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
  add_library(torva_test_support STATIC ${support_sources} ${CMAKE_SOURCE_DIR}/host/SampleModuleHost.cpp)
  target_include_directories(torva_test_support PUBLIC ${CMAKE_SOURCE_DIR}/tests/support ${CMAKE_SOURCE_DIR}/host)
  torva_link_library_code(torva_test_support PUBLIC)
  target_link_libraries(torva_test_support PUBLIC gtest)

  # Benchmarks: built here, run by hand (scripts/bench.sh), never by ctest. Its
  # own folder is the program folder of the configuration benchmark.
  file(GLOB bench_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
  add_executable(torva_bench ${bench_sources})
  target_compile_options(torva_bench PRIVATE ${TORVA_WARNINGS})
  target_link_libraries(torva_bench PRIVATE torva_test_support)
  set_target_properties(torva_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench/torva_bench)
  add_dependencies(torva_bench installation ${TORVA_FIXTURES})
  # Programs that link the module's code load the scroll-bar library at start:
  # it goes beside each of them.
  function(torva_beside_program target)
    add_custom_command(TARGET ${target} POST_BUILD
                       COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:SkinScrollBar> $<TARGET_FILE_DIR:${target}>)
  endfunction()
  torva_beside_program(torva_bench)

  set(TORVA_TEST_SUITES core authoring module config language system skin controls windows platform dpi)
  foreach(suite IN LISTS TORVA_TEST_SUITES)
    file(GLOB suite_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${suite}/*.cpp ${CMAKE_SOURCE_DIR}/tests/${suite}/*.rc)
    # The module's code looks its dialog templates up in the program that
    # links it: the suite that shows the library's own windows carries them.
    # Only that one: template 100 is also the platform tests' form.
    if(suite STREQUAL "windows")
      list(APPEND suite_sources ${window_resources})
    endif()
    if(suite_sources)
      add_executable(${suite}_tests ${suite_sources} ${CMAKE_SOURCE_DIR}/tests/support/TestProgram.rc)
      # Each suite's folder is its own program folder: the files a test lays out
      # there (launcher file, version file, skins) meet no other suite's.
      set_target_properties(${suite}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/${suite})
      target_compile_options(${suite}_tests PRIVATE ${TORVA_WARNINGS})
      target_link_libraries(${suite}_tests PRIVATE torva_test_support gtest_main)
      add_dependencies(${suite}_tests installation ${TORVA_FIXTURES})
      torva_beside_program(${suite}_tests)
      add_test(NAME ${suite} COMMAND ${suite}_tests WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests/${suite})
      if(suite STREQUAL "core")
        # Its golden lines are read from the bundled skins and the fuzz inputs of the source tree.
        target_compile_definitions(${suite}_tests PRIVATE TORVA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
      elseif(suite STREQUAL "authoring")
        target_include_directories(${suite}_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/core)
        target_link_libraries(${suite}_tests PRIVATE torva_authoring)
      endif()
      set_tests_properties(${suite} PROPERTIES LABELS ${suite} TIMEOUT 600)
    endif()
  endforeach()

  # Skins at 150 % and 200 %: the same suite in prefixes whose system DPI
  # ("LogPixels") is 144 and 192 (cmake/wine-run.sh).
  foreach(dpi 144 192)
    add_test(NAME dpi_${dpi} COMMAND dpi_tests WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests/dpi)
    set_tests_properties(dpi_${dpi} PROPERTIES LABELS dpi TIMEOUT 600 ENVIRONMENT TORVA_WINE_DPI=${dpi})
  endforeach()

  # The skin tools: the bundled skins lint clean and render; each broken
  # fixture skin gives exactly the messages it expects.
  set(skin_tool_run ${CMAKE_SOURCE_DIR}/cmake/wine-run.sh ${CMAKE_BINARY_DIR}/wine-template)
  add_test(NAME skinlint COMMAND bash ${CMAKE_SOURCE_DIR}/tests/tools/skinlint-test.sh $<TARGET_FILE:skinlint>
           ${TORVA_INSTALLATION}/Skins ${CMAKE_SOURCE_DIR}/tests/tools/lint ${skin_tool_run})
  add_test(NAME skinview COMMAND bash ${CMAKE_SOURCE_DIR}/tests/tools/skinview-test.sh $<TARGET_FILE:skinview>
           ${TORVA_INSTALLATION}/Skins ${CMAKE_SOURCE_DIR}/tests/tools/view
           ${CMAKE_SOURCE_DIR}/tests/golden/skinview.sha256 ${CMAKE_BINARY_DIR}/tests/tools/skinview
           ${skin_tool_run})
  add_test(NAME skinview_live COMMAND bash ${CMAKE_SOURCE_DIR}/tests/tools/skinview-live-test.sh $<TARGET_FILE:skinview>
           ${TORVA_INSTALLATION}/Skins ${CMAKE_BINARY_DIR}/tests/tools/skinview-live ${skin_tool_run})
  set_tests_properties(skinlint skinview skinview_live PROPERTIES LABELS tools TIMEOUT 600)

  # The guide's example, built from the installed SDK, runs in the bundled
  # installation; the guide shows its files as they are.
  add_test(NAME module_example COMMAND bash ${CMAKE_SOURCE_DIR}/tests/sdk/module-example-test.sh ${TORVA_INSTALLATION}
           ${TORVA_MODULE_OUTPUT}/HelloModule.dll ${TORVA_MODULE_OUTPUT}/HelloHost.exe
           ${CMAKE_SOURCE_DIR}/docs/module-example/skin-sections.ini ${skin_tool_run})
  add_test(NAME module_guide COMMAND ${CMAKE_COMMAND} -DGUIDE=${CMAKE_SOURCE_DIR}/docs/writing-a-module.md
           -DEXAMPLE=${CMAKE_SOURCE_DIR}/docs/module-example -P ${CMAKE_SOURCE_DIR}/tests/sdk/guide-shows-example.cmake)
  set_tests_properties(module_example module_guide PROPERTIES LABELS sdk TIMEOUT 600)

  # Renders a window, a picture or the sheet of skinned controls to a BMP file
  # for review (scripts/render.sh).
  file(GLOB render_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/render/*.cpp)
  add_executable(render_window ${render_sources})
  target_compile_options(render_window PRIVATE ${TORVA_WARNINGS})
  target_link_options(render_window PRIVATE -municode)
  torva_link_library_code(render_window PRIVATE)

  # In the 32-bit build they are built only by name, so the product's build
  # stays as quick as before.
  if(NOT CMAKE_SIZEOF_VOID_P EQUAL 8)
    get_directory_property(test_targets BUILDSYSTEM_TARGETS)
    list(REMOVE_ITEM test_targets ${targets_before_tests})
    set_target_properties(${test_targets} PROPERTIES EXCLUDE_FROM_ALL TRUE)
    add_custom_target(tests DEPENDS ${test_targets})  # all of them: scripts/test32.sh
  endif()
endif()

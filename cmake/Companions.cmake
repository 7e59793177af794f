# The parts of the runtime that are files of their own, so that a game that does not use them does not pay for their
# libraries at start-up. `companionPath` finds them.
set(companion_directory ${CMAKE_INSTALL_FULL_LIBDIR}/vek)
cmake_path(RELATIVE_PATH companion_directory BASE_DIRECTORY ${CMAKE_INSTALL_FULL_BINDIR} OUTPUT_VARIABLE from_program)
set_property(SOURCE src/platform/files.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    VEK_COMPANION_DIRECTORY="${from_program}")

function(vek_companion target libraries)
    target_include_directories(${target} PRIVATE src)
    target_link_libraries(${target} PRIVATE vek_warnings ${libraries})
    add_dependencies(vek ${target})
    install(TARGETS ${target} DESTINATION ${CMAKE_INSTALL_LIBDIR}/vek)
endfunction()

add_executable(vek-import-x src/platform/model/importer/main.cpp)
vek_companion(vek-import-x PkgConfig::ASSIMP)
# It limits its own address space, which no sanitizer survives.
target_compile_options(vek-import-x PRIVATE -fno-sanitize=all)
target_link_options(vek-import-x PRIVATE -fno-sanitize=all)

file(GLOB ffmpeg_sources CONFIGURE_DEPENDS src/platform/video/ffmpeg/*.cpp)
add_library(vek-ffmpeg MODULE ${ffmpeg_sources})
vek_companion(vek-ffmpeg PkgConfig::FFMPEG)
set_target_properties(vek-ffmpeg PROPERTIES PREFIX "")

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

# These programs limit their own address space, which no sanitizer survives.
# Each is the sources of one folder.
function(vek_companion_program target folder)
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    add_executable(${target} ${sources})
    vek_companion(${target} "${ARGN}")
    target_compile_options(${target} PRIVATE -fno-sanitize=all)
    target_link_options(${target} PRIVATE -fno-sanitize=all)
endfunction()

vek_companion_program(vek-import-x src/platform/model/importer PkgConfig::ASSIMP z)
vek_companion_program(vek-translate-shader src/platform/effect/translator ${SHADER_LIBRARIES})

file(GLOB ffmpeg_sources CONFIGURE_DEPENDS src/platform/video/ffmpeg/*.cpp)
add_library(vek-ffmpeg MODULE ${ffmpeg_sources})
vek_companion(vek-ffmpeg PkgConfig::FFMPEG)
set_target_properties(vek-ffmpeg PROPERTIES PREFIX "")

add_executable(vek-choose-file src/platform/file_chooser/main.cpp)
vek_companion(vek-choose-file ${FLTK_LIBRARY})

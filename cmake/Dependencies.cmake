find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(X11 REQUIRED)
pkg_check_modules(LIBRARIES REQUIRED IMPORTED_TARGET
    epoxy fontconfig freetype2 libjpeg libpng ode sdl2 tinyxml2 xi zlib)
pkg_check_modules(ASSIMP REQUIRED IMPORTED_TARGET assimp)
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavcodec libavformat libavutil libswresample libswscale)
# In link order. glslang's own CMake package would also demand its command-line tools.
foreach(name SPIRV glslang MachineIndependent GenericCodeGen OGLCompiler OSDependent glslang-default-resource-limits
        SPIRV-Tools-opt SPIRV-Tools spirv-cross-glsl spirv-cross-core)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    list(APPEND SHADER_LIBRARIES ${${name}_LIBRARY})
endforeach()
find_library(FLTK_LIBRARY fltk REQUIRED)

add_library(vek_dependencies INTERFACE)
target_link_libraries(vek_dependencies INTERFACE
    PkgConfig::LIBRARIES ${FLTK_LIBRARY} X11::X11 Threads::Threads ${CMAKE_DL_LIBS})

include(${CMAKE_CURRENT_LIST_DIR}/Lua.cmake)
target_link_libraries(vek_dependencies INTERFACE vek_lua)

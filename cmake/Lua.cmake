# Lua and LuaSocket are built from their sources, because Vek's numbers are single precision.
# Both are compiled as C++, so that a script error runs the destructors that it passes.
include(FetchContent)

set(VEK_SOURCE_ARCHIVES ${PROJECT_SOURCE_DIR}/.cache/sources CACHE PATH
    "Folder with the source archives of Lua and LuaSocket; those that it lacks are downloaded")

function(fetch_patched name archive upstream sha256)
    set(url ${upstream})
    if(EXISTS ${VEK_SOURCE_ARCHIVES}/${archive})
        set(url ${VEK_SOURCE_ARCHIVES}/${archive})
    endif()
    # The patch's hash is part of the name, so that a changed patch meets fresh sources.
    set(patch ${PROJECT_SOURCE_DIR}/cmake/patches/${name}.patch)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${patch})
    file(MD5 ${patch} version)
    FetchContent_Declare(${name}_${version} URL ${url} URL_HASH SHA256=${sha256} DOWNLOAD_EXTRACT_TIMESTAMP ON
        PATCH_COMMAND patch -p1 -i ${patch})
    FetchContent_MakeAvailable(${name}_${version})
    set(${name}_src ${${name}_${version}_SOURCE_DIR}/src PARENT_SCOPE)
endfunction()

fetch_patched(lua lua5.1_5.1.5.orig.tar.gz https://www.lua.org/ftp/lua-5.1.5.tar.gz
    2640fc56a795f29d28ef15e13c34a47e223960b0240e8cb0a82d9b0738695333)
fetch_patched(luasocket luasocket_3.1.0.orig.tar.gz
    https://github.com/lunarmodules/luasocket/archive/refs/tags/v3.1.0.tar.gz
    35a6819789b51d94a52e6cee12f07cb17cf02927438d76c31231db06bbf31f0b)

file(GLOB lua_sources ${lua_src}/l*.c)
list(FILTER lua_sources EXCLUDE REGEX "/luac?\\.c$")
foreach(name auxiliar buffer compat except inet io luasocket options select tcp timeout udp usocket)
    list(APPEND lua_sources ${luasocket_src}/${name}.c)
endforeach()
set_source_files_properties(${lua_sources} PROPERTIES LANGUAGE CXX)

file(READ ${luasocket_src}/socket.lua socket_lua)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/socket_lua.inc CONTENT "R\"lua(@socket_lua@)lua\"\n" @ONLY)

add_library(vek_lua STATIC ${lua_sources})
target_include_directories(vek_lua SYSTEM PUBLIC ${lua_src} ${PROJECT_BINARY_DIR}/generated)
target_include_directories(vek_lua PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(vek_lua PRIVATE LUA_USE_POSIX)
target_compile_options(vek_lua PRIVATE -w -fpermissive -fno-sanitize=undefined -include script/lua_prelude.h)

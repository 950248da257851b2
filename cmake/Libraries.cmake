# The libraries of others. Include this before Targets.cmake: our warnings are not meant for their sources.

if(NOT CMAKE_CROSSCOMPILING)
    find_package(SQLite3 REQUIRED)
    find_package(CLI11 REQUIRED)
    find_package(nlohmann_json REQUIRED)
    if(BUILD_TESTING)
        find_package(GTest REQUIRED)
    endif()
    return()
endif()

# Debian has none of them built for Windows.

set(SQLITE_AMALGAMATION "" CACHE PATH "The folder that holds sqlite3.c and sqlite3.h")
if(NOT EXISTS "${SQLITE_AMALGAMATION}/sqlite3.c")
    message(FATAL_ERROR "Set SQLITE_AMALGAMATION to the folder that holds sqlite3.c, or run scripts/test-windows")
endif()
enable_language(C)
add_library(sqlite STATIC ${SQLITE_AMALGAMATION}/sqlite3.c)
target_include_directories(sqlite SYSTEM INTERFACE ${SQLITE_AMALGAMATION})
add_library(SQLite::SQLite3 ALIAS sqlite)

# add_header_library(<target> <folder> <a header in it>)
# The folder is reached through a link, because beside it lie the C library's headers for Linux.
function(add_header_library target folder header)
    find_path(${folder}_PARENT ${folder}/${header} PATHS /usr/include REQUIRED)
    set(links ${PROJECT_BINARY_DIR}/include)
    file(MAKE_DIRECTORY ${links})
    file(CREATE_LINK ${${folder}_PARENT}/${folder} ${links}/${folder} SYMBOLIC)
    add_library(${target} INTERFACE IMPORTED)
    target_include_directories(${target} INTERFACE ${links})
endfunction()

add_header_library(CLI11::CLI11 CLI CLI.hpp)
add_header_library(nlohmann_json::nlohmann_json nlohmann json.hpp)

if(BUILD_TESTING)
    set(GOOGLETEST_SOURCES /usr/src/googletest CACHE PATH "The sources of GoogleTest")
    add_subdirectory(${GOOGLETEST_SOURCES} googletest EXCLUDE_FROM_ALL)
endif()

# Settings that every target shares, and the function that declares a folder of the module.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
                    -Wno-missing-field-initializers -Werror)

# Code that differs between the systems lies in a subfolder of this name, behind a header that both share.
if(WIN32)
    set(SYSTEM_FOLDER win32)
    add_compile_definitions(WIN32_LEAN_AND_MEAN UNICODE)
else()
    set(SYSTEM_FOLDER posix)
endif()

# The module looks for its sibling programs below the folder of the running program, so whatever loads it is built here.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(ADD_ON_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Add-Ons/ZRKKALDUR1)

# Sources are UTF-8; with this option a narrow literal is CP932 at run time.
set(CP932_LITERALS -fexec-charset=CP932)

# add_module_folder(<target> SOURCES <file>... [USES <target>...])
function(add_module_folder target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_library(${target} STATIC ${arg_SOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/Src)
    target_compile_options(${target} PRIVATE ${CP932_LITERALS})
    target_link_libraries(${target} PUBLIC ${arg_USES})
endfunction()

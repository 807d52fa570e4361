# What every target of the project has in common.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/lib")
set(CMAKE_INSTALL_RPATH "$ORIGIN/../lib")

find_program(QOR_CCACHE ccache)
if(QOR_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER "${QOR_CCACHE}")
endif()

add_compile_options(-Wall -Wextra -Werror -fno-semantic-interposition)
if(QOR_SANITIZE)
    add_compile_options(-fsanitize=${QOR_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${QOR_SANITIZE})
else()
    # A library calls its own functions directly, and those of the others without a stub in between.
    add_compile_options(-fno-plt)
    string(APPEND CMAKE_SHARED_LINKER_FLAGS " -Wl,--no-undefined -Wl,-Bsymbolic-functions")
endif()

# A shared library that others link as QOR::<alias>. Private headers are included from the project's root. Its meta
# classes belong to the framework that a fourth argument names, else to <alias>.
function(qor_add_library target alias public_headers)
    set(framework ${alias})
    if(ARGC GREATER 3)
        set(framework ${ARGV3})
    endif()
    add_library(${target} SHARED)
    add_library(QOR::${alias} ALIAS ${target})
    set_target_properties(${target} PROPERTIES EXPORT_NAME ${alias})
    target_compile_features(${target} PUBLIC cxx_std_20)
    target_compile_definitions(${target} PRIVATE QOR_FRAMEWORK="${framework}")
    target_include_directories(${target}
        PUBLIC "$<BUILD_INTERFACE:${public_headers}>" "$<INSTALL_INTERFACE:include>"
        PRIVATE "${PROJECT_SOURCE_DIR}")
    # Meta classes and bindings last as long as the process, so `dlclose` must leave their code in place.
    target_link_options(${target} PRIVATE
        LINKER:-z,nodelete "LINKER:--version-script=${PROJECT_SOURCE_DIR}/cmake/Exports.map")
    set_property(GLOBAL APPEND PROPERTY QOR_LIBRARIES ${target})
endfunction()

# Gives `target` every source in the calling folder and below it.
function(qor_add_folder target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    target_sources(${target} PRIVATE ${sources})
endfunction()

# Makes `source` of the C++ blocks of a Markdown file, so that what the documents show is known to work.
function(qor_extract_code markdown source)
    add_custom_command(OUTPUT "${source}" DEPENDS "${markdown}" VERBATIM
        COMMAND "${PROJECT_SOURCE_DIR}/scripts/extract-code.sh" "${markdown}" "${source}")
endfunction()

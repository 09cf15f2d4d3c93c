# Compiler, linker and cache settings shared by every target.

option(VELTRANE_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(VELTRANE_FUZZ "Build the libFuzzer program alone, which needs clang" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Contraction stays off so that one seed and one input script give one result on every processor.
if(VELTRANE_FUZZ)
    # Its clang warns of more than the g++ that the rest is held to.
    add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
else()
    add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
    # Clang before version 19 leaves the sized operator delete off, which the scene's objects define. A precompiled
    # header with no time in it lets the compiler cache know it again in the next build.
    add_compile_options(-fsized-deallocation "SHELL:-Xclang -fno-pch-timestamp")
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # GCC 12 reports overlapping and overflowing copies inside std::string and std::vector that cannot happen.
    add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-array-bounds)
endif()

if(VELTRANE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let the cache work with the precompiled header and across checkouts.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

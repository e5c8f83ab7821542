# Shorter builds, same results: ccache where it is installed, and Qt's headers
# parsed once for the window's library and once for all the tests, where they
# would otherwise take most of each source's compile time.
option(TESSALOQUIN_PCH "Precompile Qt's headers" ON)

find_program(TESSALOQUIN_CCACHE ccache)
if(TESSALOQUIN_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    # A precompiled header carries the macros and file times of its build,
    # which ccache would otherwise take as reasons to compile again.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${TESSALOQUIN_CCACHE})
endif()

# gold links the tests in half the time of the default linker; it cannot
# link the sanitizers' runtime cleanly.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=gold TESSALOQUIN_HAS_GOLD)
if(TESSALOQUIN_HAS_GOLD AND NOT TESSALOQUIN_SANITIZERS AND NOT TESSALOQUIN_FUZZ)
    add_link_options(-fuse-ld=gold)
endif()

# Gives `target` a precompiled header of Qt's `headers`.
function(tq_precompile_qt target)
    if(NOT TESSALOQUIN_PCH)
        return()
    endif()
    target_precompile_headers(${target} PRIVATE ${ARGN})
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        # Without its time stamp the header is the same at every build, so
        # ccache can reuse what was compiled with it.
        target_compile_options(${target} PRIVATE -Xclang -fno-pch-timestamp)
    endif()
endfunction()

# Lets `target` use the precompiled header of `owner`, built with the same
# compile definitions and options.
function(tq_reuse_precompiled target owner)
    if(TESSALOQUIN_PCH)
        target_precompile_headers(${target} REUSE_FROM ${owner})
    endif()
endfunction()

# Test code is built lighter than the programs: optimised less, with line
# tables for backtraces rather than full debugging information.
function(tq_test_code target)
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        target_compile_options(${target} PRIVATE -O1 -gline-tables-only)
    else()
        target_compile_options(${target} PRIVATE -O1 -g1)
    endif()
endfunction()

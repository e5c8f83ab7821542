# Instrumented builds. The flags apply to every target defined after this file
# is included, so the top level includes it before its libraries.
option(TESSALOQUIN_SANITIZERS "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(TESSALOQUIN_FUZZ "Build the libFuzzer targets of fuzz/ (needs clang)" OFF)

if(TESSALOQUIN_SANITIZERS OR TESSALOQUIN_FUZZ)
    # Any undefined behaviour stops the program, so a test cannot pass over it.
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    # AddressSanitizer's own advice is -O1; its reports need only line tables,
    # which link in a fraction of the time of full debugging information.
    add_compile_options(-O1 -gline-tables-only)
    add_link_options(-fsanitize=address,undefined)
    set(TESSALOQUIN_TEST_ENVIRONMENT "UBSAN_OPTIONS=print_stacktrace=1")
endif()

if(TESSALOQUIN_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "TESSALOQUIN_FUZZ needs clang (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++")
    endif()
    # Coverage feedback from every library the fuzz targets link.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

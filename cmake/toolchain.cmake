# How everything is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# The core is also loaded as a shared library by a Java virtual machine.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_compile_options(-fno-semantic-interposition)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
# Naming only some members in a designated initialiser is how options are passed here.
add_compile_options(-Wno-missing-field-initializers)
# Clang warns of a deprecated call inside the standard library's own std::stable_sort.
add_compile_options($<$<CXX_COMPILER_ID:Clang>:-Wno-deprecated-declarations>)

# Without a build type, optimise lightly: it compiles much faster, and only the engine is hot.
if(NOT CMAKE_BUILD_TYPE)
    add_compile_options(-O1)
endif()

set(OMBRY_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
if(OMBRY_SANITIZERS)
    add_compile_options(-fsanitize=${OMBRY_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer -g1)
    # GCC's flow analysis misfires inside the standard library once it is instrumented.
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
    add_compile_options($<$<CXX_COMPILER_ID:Clang>:-fsanitize-ignorelist=${CMAKE_CURRENT_LIST_DIR}/sanitizer_ignore.txt>)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${OMBRY_SANITIZERS})
    if(OMBRY_SANITIZERS MATCHES "address")
        add_library(ombry_sanitizer_options OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_options.cpp)
        # Only programs: a library linked whole would bring a second copy.
        link_libraries($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:ombry_sanitizer_options>)
    endif()
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every checkout on the machine share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

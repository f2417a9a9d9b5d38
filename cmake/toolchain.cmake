set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Every program finds the baked assets beside itself.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Designated initialisers leave fields to their defaults on purpose, and GCC 12 reports false overlaps in std::string.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -Wno-restrict)
add_compile_definitions(_GLIBCXX_ASSERTIONS)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(LINKER:--as-needed)

find_package(PkgConfig REQUIRED)

# What a sanitized program run during the build needs, as the sanitize test preset gives its tests. The font caches that
# stay until exit are not leaks. The sanitizer's own tracking of dynamic TLS guesses a block's bounds from whatever lies
# before it, and a block that falls 16 bytes into a page then sends the exit's leak check into memory that isn't there.
# Those blocks are the dynamic linker's allocations, which the check scans in any case.
set(SANITIZER_ENV LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/leaks.supp:print_suppressions=0
                  ASAN_OPTIONS=intercept_tls_get_addr=0)

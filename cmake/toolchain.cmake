# The compiler that ./test is run with gives no warning. Another one's must not stop a player.
set(isUsualCompiler OFF)
if("${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}" MATCHES "^GNU 12\\.")
    set(isUsualCompiler ON)
endif()
option(CORVANE_WERROR "Treat warnings as errors" ${isUsualCompiler})
set(CORVANE_SANITIZERS "" CACHE STRING "Value of -fsanitize=, or empty for none")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-Og -g1")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Fused multiply-adds would make a run's results depend on the processor.
add_compile_options(-ffp-contract=off)

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
# -Wrestrict misfires on std::string concatenation in g++ 12.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-restrict)
endif()
# Sanitizers make the compiler warn of what cannot happen.
if(CORVANE_WERROR AND NOT CORVANE_SANITIZERS)
    add_compile_options(-Werror)
endif()

if(CORVANE_SANITIZERS)
    # NDEBUG, so that what is checked behaves as the shipped game does, not as a development build.
    add_compile_options(-fsanitize=${CORVANE_SANITIZERS} -DNDEBUG -fno-sanitize-recover=all
        -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${CORVANE_SANITIZERS})
    # clang 14 cannot place the checks of calls through function pointers beside coverage tables.
    if(CORVANE_SANITIZERS MATCHES "fuzzer")
        add_compile_options(-fno-sanitize=function)
    endif()
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # With paths relative to the checkout, several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(LINKER:--as-needed)

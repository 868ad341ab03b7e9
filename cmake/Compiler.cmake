set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Relative paths let checkouts in different folders share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Designated initialisers may leave fields at their defaults. Contraction is off because a fused multiply-add rounds
# differently, and two devices must get the same numbers.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
# GCC 12 sees an overlapping copy in every optimised `"text" + std::string` (its bug 105329).
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options($<$<CONFIG:Release>:-Wno-restrict>)
endif()

set(KESTOVA_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize")

add_library(kestova_options INTERFACE)
target_include_directories(kestova_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(kestova_options INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_XYZW_ONLY)
if(KESTOVA_SANITIZE)
    target_compile_options(kestova_options
        INTERFACE -fsanitize=${KESTOVA_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(kestova_options INTERFACE -fsanitize=${KESTOVA_SANITIZE})
endif()

# The project's compiler and linker settings, carried by one interface target that every library,
# program and test links privately, so that nothing is set for the whole directory tree and a
# target brought in from outside keeps its own flags.

option(VERZANO_WERROR "Treat compiler warnings as errors" OFF)
option(VERZANO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
# Each target's sources are compiled in batches of eight, one unit per batch: the Qt and standard
# headers that every source includes are parsed once a batch instead of once a file, which takes
# about two thirds off a build from scratch. Off, every file is compiled alone (what finds a
# missing include).
option(VERZANO_UNITY "Compile each target's sources in batches" ON)

add_library(verzano_build_flags INTERFACE)
add_library(verzano::build_flags ALIAS verzano_build_flags)
target_compile_options(verzano_build_flags INTERFACE -Wall -Wextra
    $<$<BOOL:${VERZANO_WERROR}>:-Werror>)
# __FILE__ (in the tests' failure messages) relative to the repository: the same text in every
# clone, so that the compiler cache finds one clone's batches for another (a batch includes its
# sources by their absolute paths, so the cache compares what the preprocessor made of it).
target_compile_options(verzano_build_flags INTERFACE
    -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)
if(VERZANO_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # In a batch a source is an included file, so g++ takes a class in its unnamed namespace, say a
    # test's fixture, for one that a header would give to every unit.
    target_compile_options(verzano_build_flags INTERFACE -Wno-subobject-linkage)
endif()
if(VERZANO_SANITIZE)
    target_compile_options(verzano_build_flags INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
    target_link_options(verzano_build_flags INTERFACE -fsanitize=address,undefined)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # g++ 12's flow analysis under the sanitizers reports uninitialised reads in std::variant
        # that do not exist; the normal build keeps the warning.
        target_compile_options(verzano_build_flags INTERFACE -Wno-maybe-uninitialized)
    endif()
endif()

# lld links a test program in a fifth of the time GNU ld takes; any linker will do otherwise.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld VERZANO_HAVE_LLD)
if(VERZANO_HAVE_LLD)
    target_link_options(verzano_build_flags INTERFACE -fuse-ld=lld)
endif()

# verzano_add_library(NAME SOURCES...): a static library with its alias verzano::NAME.
function(verzano_add_library name)
    add_library(${name} STATIC ${ARGN})
    add_library(verzano::${name} ALIAS ${name})
    set_target_properties(${name} PROPERTIES UNITY_BUILD ${VERZANO_UNITY})
    target_link_libraries(${name} PRIVATE verzano::build_flags)
endfunction()

# verzano_add_executable(NAME SOURCES...): a program built with the project's settings.
function(verzano_add_executable name)
    add_executable(${name} ${ARGN})
    set_target_properties(${name} PROPERTIES UNITY_BUILD ${VERZANO_UNITY})
    target_link_libraries(${name} PRIVATE verzano::build_flags)
endfunction()

# ccache, where it is installed, set up so that a second clone of the project in another folder
# still finds what the first one compiled: paths below the repository are hashed relative to it,
# the build folder's own path is left out, and the headers of a fresh clone, all just written, are
# not taken for ones still being written. Included by the project and by the fuzz target's project
# alike.
option(VERZANO_CCACHE "Compile through ccache when it is installed" ON)
find_program(VERZANO_CCACHE_PROGRAM ccache)
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH verzano_repository)
if(VERZANO_CCACHE AND VERZANO_CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env
        CCACHE_BASEDIR=${verzano_repository}
        CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=include_file_mtime,include_file_ctime
        ${VERZANO_CCACHE_PROGRAM})
endif()

# slow_share: the file server stand-in (bench/slow_share.cpp) that the share benchmarks and the
# tests of runs on a share mount. Built when libfuse3 is there; SLOW_SHARE_FOUND tells.
include_guard(GLOBAL)
find_package(PkgConfig REQUIRED)
pkg_check_modules(FUSE3 IMPORTED_TARGET fuse3)
if(FUSE3_FOUND)
    verzano_add_executable(slow_share ${CMAKE_CURRENT_LIST_DIR}/slow_share.cpp)
    target_link_libraries(slow_share PRIVATE PkgConfig::FUSE3)
    # Beside the other benchmarks, whichever folder's list defined it.
    set_target_properties(slow_share PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
    set(SLOW_SHARE_FOUND TRUE)
else()
    message(WARNING "libfuse3 (libfuse3-dev) is missing: slow_share, bench/share.sh and the tests "
        "of runs on a share mount are not built")
    set(SLOW_SHARE_FOUND FALSE)
endif()

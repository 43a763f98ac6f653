# Compiles go through ccache when it is installed, so that a rebuild reuses
# earlier compilations (a build folder made anew, a branch left and taken
# again).
#
# ccache takes a file compiled with a precompiled header only when told that
# the header's macros and the time macros may be trusted. Left to itself, it
# reads and hashes the precompiled header (80 to 280 MB, cmake/Zel.cmake) for
# every file it compiles and, on a miss, runs the preprocessor over the file
# once more: measured here, a compile on an empty cache cost a third more CPU
# than without ccache, and a hit still 40 % of a compile. So
# - the header's compile writes the checksum of its bytes beside it, once
#   (cmake/pch_checksum.sh), and ccache hashes that instead of the header;
# - ccache takes the files a compile read from the compiler's dependency
#   list rather than from a second preprocessing (depend mode), and keeps
#   the hashes of unchanged headers from one compile to the next (inode
#   cache).
# A compile on an empty cache then costs what it costs without ccache (98 %
# of it over a sample of twelve files, within what the load of a shared
# machine varies), a hit 1 % of it. The checksum follows the header's bytes, as ccache's own
# hash did: GCC writes other bytes on every compile of a header, and ccache
# hands back the first one made, so that a build folder made anew finds its
# compilations again.
find_program(ZEL_CCACHE ccache)
set(ZEL_CCACHE_LAUNCHER "")
if(ZEL_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(ZEL_CCACHE_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_PCH_EXTSUM=true
      CCACHE_DEPEND=true CCACHE_INODECACHE=true ${ZEL_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${ZEL_CCACHE_LAUNCHER})
endif()

# The launcher of a target that makes a precompiled header set.
function(zel_precompiled_header_launcher target)
  if(ZEL_CCACHE_LAUNCHER)
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER
      "sh;${CMAKE_SOURCE_DIR}/cmake/pch_checksum.sh;${ZEL_CCACHE_LAUNCHER}")
  endif()
endfunction()

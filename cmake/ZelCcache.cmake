# Compiles go through ccache when it is installed, so that a rebuild reuses
# earlier compilations (a build folder made anew, a branch left and taken
# again).
#
# ccache takes a file compiled with a precompiled header only when told that
# the header's macros and the time macros may be trusted. By itself it would
# read and hash the precompiled header (80 to 280 MB, cmake/Zel.cmake) for
# every file it compiles: measured here, a cache miss cost 29 % more CPU than
# the compile alone and a hit well over a third of a compile. So the header's
# compile writes the checksum of its bytes beside it once
# (cmake/pch_checksum.sh), and ccache hashes that instead: a miss then costs
# what the compile does, a hit next to nothing. The checksum follows the
# header's bytes, as ccache's own hash did: GCC writes a header anew with
# other bytes on every compile, and ccache keeps the first one made in a
# build folder, so that a build folder made anew finds its compilations.
find_program(ZEL_CCACHE ccache)
set(ZEL_CCACHE_LAUNCHER "")
if(ZEL_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(ZEL_CCACHE_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_PCH_EXTSUM=true ${ZEL_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${ZEL_CCACHE_LAUNCHER})
endif()

# The launcher of a target that makes a precompiled header set.
function(zel_precompiled_header_launcher target)
  if(ZEL_CCACHE_LAUNCHER)
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER
      "sh;${CMAKE_SOURCE_DIR}/cmake/pch_checksum.sh;${ZEL_CCACHE_LAUNCHER}")
  endif()
endfunction()

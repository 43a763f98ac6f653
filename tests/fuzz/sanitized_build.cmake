# The sanitized build (option ZEL_FUZZ): the plain-C++ libraries, their
# GoogleTest tests and the fuzz targets of tests/fuzz, compiled by clang with
# AddressSanitizer, UndefinedBehaviorSanitizer and libFuzzer's coverage, in a
# build folder of its own (scripts/fuzz.sh uses build-fuzz/). Targets that
# need Qt stay defined, so that the folders' build files read as usual, but
# are left out of the build; their tests are not run (the sanitizer tests
# carry the label "plain"). A fuzz target marked QT (the report designs) and
# the window tests marked with zel_sanitized_window_test are the exceptions:
# they are built with the Qt libraries they link. qpdf's headers, which
# clang 14 cannot compile in C++20 with libstdc++ 12, are compiled as C++17
# in the one unit that includes them (report/CMakeLists.txt).
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "ZEL_FUZZ needs clang (libFuzzer): configure with "
                      "-DCMAKE_CXX_COMPILER=clang++-14, or run scripts/fuzz.sh")
endif()

# -O1 keeps the compilation short and the stack traces readable; asserts stay on.
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O1 -gline-tables-only")
# A finding ends the run at once: no report is passed over. The library's
# own checks catch an index past a std::array inside a larger object, where
# AddressSanitizer sees no gap (the model's arrays, the template grid).
add_compile_options(-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all
                    -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
add_link_options(-fsanitize=address,undefined)

# Every target of `dir` and the folders below it that needs Qt is left out of
# the build, but for the fuzz targets marked to read through Qt code; the Qt
# libraries such a target links are built for it.
function(zel_fuzz_leave_out_qt dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    get_target_property(withQt ${target} ZEL_FUZZ_WITH_QT)
    if(withQt)
      continue()
    endif()
    if(type MATCHES "LIBRARY|EXECUTABLE")
      zel_links_with(${target} "^Qt6::" qt)
      if(qt)
        set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL ON)
      endif()
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    zel_fuzz_leave_out_qt(${sub})
  endforeach()
endfunction()

# The fuzz targets; they link the libraries by name, defined further on.
add_subdirectory(tests/fuzz)
# After the folders' build files, the Qt targets are left out.
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL zel_fuzz_leave_out_qt ${CMAKE_SOURCE_DIR})

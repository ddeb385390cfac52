# The compilers and linkers of this build run with
# tools/compiler_huge_pages.cpp preloaded and glibc's malloc told to use huge
# pages: on a machine whose kernel gives huge pages only to memory that asks
# for them, each compile otherwise takes tens of thousands of page faults,
# which on a virtual machine cost about a quarter of its time. What they
# build is the same byte for byte.
#
# Sets HEW_HUGE_PAGES_ENV to the variables to set in the compiler's
# environment (empty where the preload cannot be built or used). The library
# is built here, at configure time, because the build's first compile
# already runs with it; it is built without the tree's flags (no sanitizer
# runtime must reach the compiler) and lands in lib/, where `problemset`
# looks for it to give its own compiles the same. -DHEW_HUGE_PAGES=OFF
# builds without it (and removes it, so that `problemset` does without too).
option(HEW_HUGE_PAGES "Run the build's compilers and linkers with the huge-page preload" ON)
set(HEW_HUGE_PAGES_ENV "")
set(hew_huge_pages_source ${CMAKE_SOURCE_DIR}/tools/compiler_huge_pages.cpp)
set(HEW_HUGE_PAGES_LIBRARY ${CMAKE_BINARY_DIR}/lib/libcompiler_huge_pages.so)
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${hew_huge_pages_source})
# HEW_HUGE_PAGES_WANTED: whether this tree should have the preload (its test
# then fails when it could not be built). LD_PRELOAD splits its list at
# spaces and colons: a build folder whose path holds one cannot be named in it.
set(HEW_HUGE_PAGES_WANTED OFF)
if(HEW_HUGE_PAGES AND CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT HEW_HUGE_PAGES_LIBRARY MATCHES "[ :]")
  set(HEW_HUGE_PAGES_WANTED ON)
endif()
if(NOT HEW_HUGE_PAGES_WANTED)
  file(REMOVE ${HEW_HUGE_PAGES_LIBRARY})
else()
  if(NOT EXISTS ${HEW_HUGE_PAGES_LIBRARY} OR ${hew_huge_pages_source} IS_NEWER_THAN ${HEW_HUGE_PAGES_LIBRARY})
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
    execute_process(
      COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -O2 -Wall -Wextra -Werror -shared -fPIC
              -o ${HEW_HUGE_PAGES_LIBRARY} ${hew_huge_pages_source} -ldl
      RESULT_VARIABLE hew_huge_pages_status
      OUTPUT_QUIET ERROR_VARIABLE hew_huge_pages_error)
    if(NOT hew_huge_pages_status EQUAL 0)
      message(STATUS "Compilers run without the huge-page preload: ${hew_huge_pages_error}")
      file(REMOVE ${HEW_HUGE_PAGES_LIBRARY})
    endif()
  endif()
  if(EXISTS ${HEW_HUGE_PAGES_LIBRARY})
    set(HEW_HUGE_PAGES_ENV LD_PRELOAD=${HEW_HUGE_PAGES_LIBRARY} GLIBC_TUNABLES=glibc.malloc.hugetlb=1)
  endif()
endif()

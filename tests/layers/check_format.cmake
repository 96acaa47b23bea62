cmake_minimum_required(VERSION 3.25)
# One style for the whole tree: every C++ file as clang-format leaves it
# (the .clang-format at the root). Run as:
#   cmake -DROOT=<source dir> -DCLANG_FORMAT=<program> -P check_format.cmake
set(sources "")
foreach(folder sim cockpit scene draw analysis flightlog input models timer fileio app tools python tests bench)
  file(GLOB_RECURSE found ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  list(APPEND sources ${found})
endforeach()
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources}
                RESULT_VARIABLE status ERROR_VARIABLE faults)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Not in the tree's style (clang-format -i FILE mends it):\n${faults}")
endif()

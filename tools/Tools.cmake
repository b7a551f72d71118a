add_library(tools_common STATIC tools/common/Folders.cpp)
target_include_directories(tools_common PUBLIC tools)

# The harness boots the real game without a window; tests, benchmarks and the playtest tool share it.
collect_sources(sources tools/harness)
add_library(harness STATIC ${sources})
target_link_libraries(harness PUBLIC content tools_common)

# A tool is the program made of tools/<name>.
function(add_tool name)
  collect_sources(sources tools/${name})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE harness ${ARGN})
endfunction()

if(NOT BRAINROT_HEADLESS)
  add_tool(playtest host)
  add_tool(sheets host)
  add_tool(bench benchmark::benchmark)
endif()

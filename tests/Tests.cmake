include(GoogleTest)

# add_suite(<name> <folders under tests/> LIBRARIES <targets> [PROPERTIES <of its tests>])
function(add_suite name)
  cmake_parse_arguments(PARSE_ARGV 1 SUITE "" "" "LIBRARIES;PROPERTIES")
  list(TRANSFORM SUITE_UNPARSED_ARGUMENTS PREPEND tests/)
  collect_sources(sources ${SUITE_UNPARSED_ARGUMENTS})
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE tests)
  target_link_libraries(${name} PRIVATE test_support ${SUITE_LIBRARIES} GTest::gmock_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES ${SUITE_PROPERTIES})
endfunction()

collect_sources(sources tests/support)
add_library(test_support STATIC ${sources})
target_include_directories(test_support PUBLIC tests tools src)
target_link_libraries(test_support PUBLIC engine tools_common GTest::gmock)

add_suite(engine_tests engine LIBRARIES engine)
add_suite(game_tests services game content playthroughs LIBRARIES harness)
if(NOT BRAINROT_HEADLESS)
  # The GL driver leaks as it is unloaded, and is gone before a suppression could name it.
  add_suite(host_tests host LIBRARIES harness host PROPERTIES ENVIRONMENT ASAN_OPTIONS=detect_leaks=0)
  add_dependencies(host_tests brainrot playtest)
endif()

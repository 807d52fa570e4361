# The library does not export its pool.
target_sources(test_system PRIVATE "${PROJECT_SOURCE_DIR}/platform/system/memory/BlockPool.cpp")
# Counts what every `new` of the program takes.
target_sources(test_system PRIVATE "${CMAKE_CURRENT_LIST_DIR}/PeakAllocation.cpp")

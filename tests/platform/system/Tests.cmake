# The library does not export its pool.
target_sources(test_system PRIVATE "${PROJECT_SOURCE_DIR}/platform/system/memory/BlockPool.cpp")

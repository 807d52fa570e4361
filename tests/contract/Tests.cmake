target_sources(test_contract PRIVATE "${CMAKE_CURRENT_LIST_DIR}/OldStyleModel.cpp")

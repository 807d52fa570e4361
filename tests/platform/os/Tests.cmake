add_library(QORTestPlugin MODULE "${CMAKE_CURRENT_LIST_DIR}/Plugin.cpp")
target_link_libraries(QORTestPlugin PRIVATE QORPlatform)
add_dependencies(test_os QORTestPlugin)

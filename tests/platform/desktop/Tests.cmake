find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
target_link_libraries(test_desktop PRIVATE Qt6::Widgets Qt6::Test)

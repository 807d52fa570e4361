find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
target_link_libraries(test_examples PRIVATE Qt6::Widgets Qt6::Test)
add_dependencies(test_examples qor_vrml)

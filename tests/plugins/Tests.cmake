add_dependencies(test_plugins qor_vrml)
target_compile_definitions(test_plugins PRIVATE QOR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

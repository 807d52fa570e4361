# Every build compiles the targets and runs them on their seeds. The preset "fuzz" also links them with libFuzzer.
file(GLOB fuzz_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*.cpp")
list(FILTER fuzz_sources EXCLUDE REGEX "Test\\.cpp$")
# The broker's end of a connection and the application's are private to the platform, and the way to them would use up
# a port for each input.
# The catalog reader is private too, and the way to it keeps what it read for good.
add_library(qor_fuzz_targets OBJECT ${fuzz_sources}
    "${PROJECT_SOURCE_DIR}/platform/vr/BrokerConnection.cpp" "${PROJECT_SOURCE_DIR}/platform/vr/BrokerNews.cpp"
    "${PROJECT_SOURCE_DIR}/platform/vr/Driver.cpp"
    "${PROJECT_SOURCE_DIR}/platform/system/text/QORMsgCatalog.cpp" "${PROJECT_SOURCE_DIR}/platform/system/text/Words.cpp")
target_link_libraries(qor_fuzz_targets PUBLIC qor_test_library_support)

target_link_libraries(test_fuzz PRIVATE qor_fuzz_targets)
add_dependencies(test_fuzz qor_vrml)

if(QOR_BUILD_FUZZER)
    add_executable(qor-fuzz)
    target_link_libraries(qor-fuzz PRIVATE qor_fuzz_targets -fsanitize=fuzzer)
    add_dependencies(qor-fuzz qor_vrml)
endif()
target_compile_definitions(test_fuzz PRIVATE QOR_FINDINGS_DIR="${CMAKE_CURRENT_LIST_DIR}/findings")

add_dependencies(test_embedding qor_vrml)

function(qor_add_embedding_test name)
    add_test(NAME embedding.${name} COMMAND ${ARGN})
    set_tests_properties(embedding.${name} PROPERTIES LABELS embedding TIMEOUT 300
        ENVIRONMENT "QOR_SETTINGS_DIR=${CMAKE_CURRENT_BINARY_DIR}/settings/${name}")
endfunction()

add_executable(qor_loader "${CMAKE_CURRENT_LIST_DIR}/Loader.cpp")
target_link_libraries(qor_loader PRIVATE ${CMAKE_DL_LIBS})
qor_add_embedding_test(LoadsAndUnloadsByName qor_loader $<TARGET_FILE:QORVisualization>)

# The guide also opens a real window.
if(TARGET QORDesktop)
    qor_extract_code("${PROJECT_SOURCE_DIR}/docs/guide.md" "${CMAKE_CURRENT_BINARY_DIR}/Guide.cpp")
    add_executable(qor_guide "${CMAKE_CURRENT_BINARY_DIR}/Guide.cpp")
    target_link_libraries(qor_guide PRIVATE QOR::Visualization QOR::Desktop)
    qor_add_embedding_test(TheGuidesCodeRuns qor_guide)
endif()

if(NOT QOR_SANITIZE)
    qor_add_embedding_test(AnOutsideProjectBuildsOnTheInstalledTree
        "${CMAKE_CURRENT_LIST_DIR}/install.sh" "${PROJECT_SOURCE_DIR}" "${PROJECT_BINARY_DIR}")
endif()

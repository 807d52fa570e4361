# `cmake --install`: the libraries, their headers and resources, and the package for find_package(QORVisualization).
# The folders are fixed, since the libraries look for plug-ins beside themselves and for resources at ../share/qor.

include(CMakePackageConfigHelpers)

get_property(libraries GLOBAL PROPERTY QOR_LIBRARIES)
install(TARGETS ${libraries} EXPORT QORVisualization LIBRARY DESTINATION lib)
install(DIRECTORY include/qor platform/include/qor DESTINATION include)
install(DIRECTORY resources/ DESTINATION share/qor)
if(TARGET qor-view)
    install(TARGETS qor-view RUNTIME DESTINATION bin)
endif()

set(package_folder lib/cmake/QORVisualization)
install(EXPORT QORVisualization NAMESPACE QOR:: FILE QORVisualizationConfig.cmake DESTINATION ${package_folder})
write_basic_package_version_file(QORVisualizationConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES "${PROJECT_BINARY_DIR}/QORVisualizationConfigVersion.cmake" DESTINATION ${package_folder})

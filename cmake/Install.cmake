# `cmake --install`: the libraries, their headers and resources, the package for find_package(QORVisualization) and
# the files for pkg-config.
# The folders are fixed, since the libraries look for plug-ins beside themselves and for resources at ../share/qor.

include(CMakePackageConfigHelpers)

get_property(libraries GLOBAL PROPERTY QOR_LIBRARIES)
install(TARGETS ${libraries} QORVisualizationLinked EXPORT QORVisualization LIBRARY DESTINATION lib)
install(DIRECTORY include/qor platform/include/qor DESTINATION include)
install(DIRECTORY resources/ DESTINATION share/qor)
if(TARGET qor-view)
    install(TARGETS qor-view RUNTIME DESTINATION bin)
endif()

set(package_folder lib/cmake/QORVisualization)
install(EXPORT QORVisualization NAMESPACE QOR:: FILE QORVisualizationConfig.cmake DESTINATION ${package_folder})
write_basic_package_version_file(QORVisualizationConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES "${PROJECT_BINARY_DIR}/QORVisualizationConfigVersion.cmake" DESTINATION ${package_folder})

# For projects that do not use CMake. Each file finds the tree from its own place, so the tree may move.
set(pkgconfig_files QORVisualization)
if(TARGET QORDesktop)
    list(APPEND pkgconfig_files QORDesktop)
endif()
foreach(name ${pkgconfig_files})
    configure_file("${CMAKE_CURRENT_LIST_DIR}/${name}.pc.in" "${PROJECT_BINARY_DIR}/pkgconfig/${name}.pc" @ONLY)
    install(FILES "${PROJECT_BINARY_DIR}/pkgconfig/${name}.pc" DESTINATION lib/pkgconfig)
endforeach()

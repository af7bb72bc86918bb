# The kinds of target that the project is made of. Each takes every source under its folders.

add_library(basics INTERFACE)
target_include_directories(basics INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(basics INTERFACE Boost::headers fmt::fmt glm::glm)

set(PLAIN_HEADERS <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
    <optional> <ranges> <set> <span> <stdexcept> <string> <unordered_map> <vector>
    <boost/describe.hpp> <boost/mp11.hpp> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
set(QUICK_HEADERS ${PLAIN_HEADERS} <QColor> <QPointer> <QQmlComponent> <QQmlEngine> <QQuickItem> <QQuickWindow>)

function(add_precompiled_headers name)
    cmake_parse_arguments(arg "" "" "HEADERS;USES" ${ARGN})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE basics ${arg_USES})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

add_precompiled_headers(plain_headers HEADERS ${PLAIN_HEADERS})
add_precompiled_headers(quick_headers HEADERS ${QUICK_HEADERS} USES Qt6::Quick)

function(collect result patterns)
    set(globs)
    foreach(folder IN LISTS ARGN)
        list(TRANSFORM patterns PREPEND ${folder}/ OUTPUT_VARIABLE in_folder)
        list(APPEND globs ${in_folder})
    endforeach()
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${globs})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# A library without QML. QUICK gives it the Qt Quick headers.
function(add_layer name)
    cmake_parse_arguments(arg "QUICK" "EXCEPT" "FOLDERS;USES;PRIVATELY_USES" ${ARGN})
    collect(sources "*.cpp" ${arg_FOLDERS})
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
    endif()
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/plain_headers.cpp)
    target_link_libraries(${name} PUBLIC basics ${arg_USES} PRIVATE ${arg_PRIVATELY_USES})
    if(arg_QUICK)
        target_link_libraries(${name} PUBLIC Qt6::Quick)
        target_precompile_headers(${name} REUSE_FROM quick_headers)
    else()
        target_precompile_headers(${name} REUSE_FROM plain_headers)
    endif()
endfunction()

# The calling folder as a QML module: its widget classes and their templates.
function(add_widget_layer name)
    cmake_parse_arguments(arg "" "URI" "USES;IMPORTS" ${ARGN})
    collect(sources "*.cpp;*.h" .)
    collect(templates "*.qml" .)
    foreach(template IN LISTS templates)
        # Templates sit flat in their module, so that they see each other whatever folder they come from.
        cmake_path(GET template FILENAME alias)
        set_source_files_properties(${template} PROPERTIES QT_RESOURCE_ALIAS ${alias})
        if(alias STREQUAL "Theme.qml")
            set_source_files_properties(${template} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    string(REPLACE "." "/" module_path ${arg_URI})
    qt_add_library(${name} STATIC)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    # moc would not notice a new header by itself.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
    qt_add_qml_module(${name} URI ${arg_URI} VERSION 1.0 RESOURCE_PREFIX /qt/qml NO_CACHEGEN
        OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/${module_path} IMPORT_PATH ${PROJECT_BINARY_DIR}/qml
        DEPENDENCIES QtQuick ${arg_IMPORTS} SOURCES ${sources} QML_FILES ${templates})
    target_link_libraries(${name} PUBLIC basics Qt6::Quick ${arg_USES})
    target_precompile_headers(${name} REUSE_FROM quick_headers)

    # The generated registration includes each header by its bare name.
    set(folders ${sources})
    list(TRANSFORM folders REPLACE "[^/]+$" "")
    list(TRANSFORM folders PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    list(REMOVE_DUPLICATES folders)
    target_include_directories(${name} PRIVATE ${folders})
endfunction()

function(add_program name)
    cmake_parse_arguments(arg "" "" "SOURCES;FOLDERS;USES" ${ARGN})
    if(arg_FOLDERS)
        collect(sources "*.cpp" ${arg_FOLDERS})
    endif()
    add_executable(${name} ${sources} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Quick ${arg_USES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tools)
    target_precompile_headers(${name} REUSE_FROM quick_headers)
endfunction()

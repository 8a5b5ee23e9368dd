# q7_add_qt_library(name LIBS ...) builds the Qt library of one source folder from every .cpp and
# .h in it (a main.cpp is left to the folder's program). Qt targets never convert plain char
# strings to QString implicitly.
function(q7_add_qt_library name)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
         ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_compile_definitions(${name} PUBLIC QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# q7_add_qt_tests(prefix LIBS ... [XVFB_DISPLAY n]) adds one offscreen GUI test executable per
# *Test.cpp file of the current folder; files named *X11Test.cpp run on their own Xvfb on display
# n instead.
function(q7_add_qt_tests prefix)
    cmake_parse_arguments(ARG "" "XVFB_DISPLAY" "LIBS" ${ARGN})
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*Test.cpp)
    foreach(source ${tests})
        get_filename_component(name ${source} NAME_WE)
        set(display)
        if(name MATCHES "X11Test$")
            if(NOT ARG_XVFB_DISPLAY)
                message(FATAL_ERROR "${name} needs an XVFB_DISPLAY for its X server")
            endif()
            set(display XVFB_DISPLAY ${ARG_XVFB_DISPLAY})
        endif()
        q7_add_test(${prefix}_${name} SOURCES ${source} LIBS ${ARG_LIBS} Qt6::Test GUI ${display})
        set_target_properties(${prefix}_${name} PROPERTIES AUTOMOC ON)
        target_compile_definitions(${prefix}_${name} PRIVATE QT_NO_CAST_FROM_ASCII)
    endforeach()
endfunction()

# q7_add_test(name SOURCES ... LIBS ... [GUI] [XVFB_DISPLAY n]) adds one GoogleTest executable as
# a CTest test. GUI tests run on Qt's offscreen platform so that they need no display, and without
# sound: the music and the sounds try the PulseAudio output as on a machine without a sound card,
# which fails at once, so tests stay quick and silent on every machine. A GUI test with
# XVFB_DISPLAY runs on an X server of its own instead (Xvfb on display n, started by xvfb-run),
# for what only X has: keymaps, keyboard layouts, the selection.
find_package(GTest REQUIRED)

function(q7_add_test name)
    cmake_parse_arguments(ARG "GUI" "XVFB_DISPLAY" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
    if(ARG_XVFB_DISPLAY)
        add_test(NAME ${name} COMMAND xvfb-run -n ${ARG_XVFB_DISPLAY} -s "-screen 0 1024x768x24"
                 $<TARGET_FILE:${name}>)
        # One X server per display number: such tests never run side by side.
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK xvfb${ARG_XVFB_DISPLAY})
        set(platform xcb)
    else()
        add_test(NAME ${name} COMMAND ${name})
        set(platform offscreen)
    endif()
    set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    if(ARG_GUI)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT
            "QT_QPA_PLATFORM=${platform};BRIXO_AUDIO_DRIVER=pulseaudio;PULSE_SERVER=unix:/nonexistent/brixo-tests")
    endif()
endfunction()

# q7_add_tests(prefix LIBS ... [QT] [XVFB_DISPLAY n] [DEFINITIONS ...]) is how every test folder
# declares its tests: one test executable per *Test.cpp file of the current folder, named
# <prefix>_<file name>, linked to LIBS and compiled with DEFINITIONS. QT tests are GUI tests with
# Qt's test library and moc; files named *X11Test.cpp run on their own Xvfb on display n instead.
function(q7_add_tests prefix)
    cmake_parse_arguments(ARG "QT" "XVFB_DISPLAY" "LIBS;DEFINITIONS" ${ARGN})
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*Test.cpp)
    foreach(source ${tests})
        get_filename_component(name ${source} NAME_WE)
        set(target ${prefix}_${name})
        if(ARG_QT)
            set(display)
            if(name MATCHES "X11Test$")
                if(NOT ARG_XVFB_DISPLAY)
                    message(FATAL_ERROR "${name} needs an XVFB_DISPLAY for its X server")
                endif()
                set(display XVFB_DISPLAY ${ARG_XVFB_DISPLAY})
            endif()
            q7_add_test(${target} SOURCES ${source} LIBS ${ARG_LIBS} Qt6::Test GUI ${display})
            set_target_properties(${target} PROPERTIES AUTOMOC ON)
            target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII)
        else()
            q7_add_test(${target} SOURCES ${source} LIBS ${ARG_LIBS})
        endif()
        if(ARG_DEFINITIONS)
            target_compile_definitions(${target} PRIVATE ${ARG_DEFINITIONS})
        endif()
    endforeach()
endfunction()

# q7_test_runs(test program NAME) hands `test` the path of the built `program` as the macro NAME
# and builds the program before the test.
function(q7_test_runs test program name)
    target_compile_definitions(${test} PRIVATE ${name}="$<TARGET_FILE:${program}>")
    add_dependencies(${test} ${program})
endfunction()

# q7_test_on_demo_game(test) hands `test` the demo game's folder as GAME_DIR (ending with '/')
# and writes the demo game before the test.
function(q7_test_on_demo_game test)
    target_compile_definitions(${test} PRIVATE GAME_DIR="${BRIXO_GAME_DIR}/")
    add_dependencies(${test} demo_game)
endfunction()

# q7_add_test(name SOURCES ... LIBS ... [GUI]) adds one GoogleTest executable as a CTest test.
# GUI tests run on Qt's offscreen platform so that they need no display, and without sound: the
# music and the sounds try the PulseAudio output as on a machine without a sound card, which
# fails at once, so tests stay quick and silent on every machine.
find_package(GTest REQUIRED)

function(q7_add_test name)
    cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    if(ARG_GUI)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT
            "QT_QPA_PLATFORM=offscreen;BRIXO_AUDIO_DRIVER=pulseaudio;PULSE_SERVER=unix:/nonexistent/brixo-tests")
    endif()
endfunction()

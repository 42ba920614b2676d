# Fails when the core library reaches the windows' layer: when it links
# anything but Qt Core (and Qt SQL, for the progress file, and Qt
# TextToSpeech, for the voice), in the libraries
# it is built with or in those it hands on to whoever links it, or when an
# executable of the core suites, which link the core alone, loads Qt Gui, Qt
# Widgets or a library of the window system. A file of the core that includes
# a header of the windows' layer does not compile without those libraries.
#
#     cmake -DLINKS=FILE -DSUITES="EXECUTABLE;..." -P check_layers.cmake
#
# FILE holds the core library's link libraries and its link interface, one
# a line, as the build has them (tests/core/CMakeLists.txt writes it).
cmake_minimum_required(VERSION 3.22)
set(allowed "Qt6::Core" "Qt6::Sql" "Qt6::TextToSpeech")
set(windowing "libQt6(Gui|Widgets|OpenGL|OpenGLWidgets|XcbQpa|WaylandClient)|libX11|libxcb|libEGL|libGL|libwayland")

file(STRINGS "${LINKS}" links)
set(crossings "")
foreach(link IN LISTS links)
    # What only a linker sees, $<LINK_ONLY:...>, is a link all the same.
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
    # The core's own parts (its translations, compiled in as resources) are
    # the core.
    if(link AND NOT link IN_LIST allowed AND NOT link MATCHES "^zimbo_core_")
        string(APPEND crossings "\n  the core library links ${link}")
    endif()
endforeach()

list(LENGTH SUITES count)
if(count EQUAL 0)
    message(FATAL_ERROR "no executable of the core suites was given")
endif()
find_program(LDD ldd REQUIRED)
foreach(suite IN LISTS SUITES)
    execute_process(COMMAND "${LDD}" "${suite}" OUTPUT_VARIABLE loaded RESULT_VARIABLE status
        ERROR_VARIABLE why)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "ldd cannot read ${suite}: ${why}")
    endif()
    string(REGEX MATCHALL "(${windowing})[^ \t\n]*" found "${loaded}")
    list(REMOVE_DUPLICATES found)
    foreach(library IN LISTS found)
        get_filename_component(name "${suite}" NAME)
        string(APPEND crossings "\n  ${name} loads ${library}")
    endforeach()
endforeach()

if(crossings)
    message(FATAL_ERROR "the core reaches the windows' layer:${crossings}")
endif()
message(STATUS "the core links ${links}; ${count} core suites load nothing of the windows' layer")

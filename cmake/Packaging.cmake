# Installing and packaging the program. `cmake --install` puts the executable,
# the desktop entry, the AppStream metainfo, the icons, the manual page and the
# licence (as Debian's copyright file) under the usual prefixes; `make package`
# builds a Debian package of the same files with CPack.

add_subdirectory(data)

# The program links only the system's libraries: it needs no run path of its
# own (qt_standard_project_setup would give it one). All symbols are resolved
# at start, so that the whole offset table can be read-only.
set_target_properties(zimbo PROPERTIES INSTALL_RPATH "")
target_link_options(zimbo PRIVATE LINKER:-z,relro,-z,now)
install(TARGETS zimbo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zimbo)
set(CPACK_PACKAGE_VENDOR "${ZIMBO_VENDOR}")
set(CPACK_PACKAGE_CONTACT "${ZIMBO_VENDOR} <zimbo@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "${PROJECT_HOMEPAGE_URL}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps. What it cannot see: the platform
# plugins that Qt loads at run time, and the fonts of the windows (the
# substitutes in src/ui/common/fonts.cpp).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (the message boxes' OK, a text box's context menu) in the
# interface's language come from qt6-translations-l10n. The progress file
# needs Qt SQL's SQLite driver, a plugin loaded at run time
# (libqt6sql6-sqlite); the Progress window's chart Qt Charts (libqt6charts6,
# named here as well as by shlibdeps).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-liberation2 | fonts-liberation, fonts-dejavu-core, qt6-translations-l10n, libqt6sql6-sqlite, libqt6charts6")
# The voice: shlibdeps finds Qt's TextToSpeech library; what speaks through
# it, Qt's speech-dispatcher plugin, the server and its Hungarian voice, is
# loaded at run time. Without them "Speak" is disabled and nothing else
# changes.
if(ZIMBO_HAVE_SPEECH)
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
        "qt6-speech-speechd-plugin, speech-dispatcher, speech-dispatcher-espeak-ng")
endif()
# The synopsis is CPACK_PACKAGE_DESCRIPTION_SUMMARY; this is the text under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A small desktop drill program for learners of Hungarian as a foreign
language. It drills the singular possessive suffixes of nouns (exercises
1a, 1b, 1c and 1a-c), the infinitive of verbs (exercise 2) and the modal
verb akar in a short story (exercise 4), asking one item at a time and
checking every typed answer letter for letter.
.
The interface is English, German or Hungarian, as the desktop's language
asks, and the content Hungarian in every language. The accented letters
can be typed on any keyboard, and a Hungarian voice can say the right
answers.")

include(CPack)

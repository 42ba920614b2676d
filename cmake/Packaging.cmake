# Installing and packaging the program. `cmake --install` puts the executable,
# the desktop entry, the AppStream metainfo, the icons, the manual page and the
# licence (as Debian's copyright file) under the usual prefixes.

# The program's application id, the base name of its desktop entry, metainfo
# file and icon.
set(ZIMBO_APP_ID org.example.Zimbo)

add_subdirectory(data)

# The program links only the system's libraries: it needs no run path of its
# own (qt_standard_project_setup would give it one). All symbols are resolved
# at start, so that the whole offset table can be read-only.
set_target_properties(zimbo PROPERTIES INSTALL_RPATH "")
target_link_options(zimbo PRIVATE LINKER:-z,relro,-z,now)
install(TARGETS zimbo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

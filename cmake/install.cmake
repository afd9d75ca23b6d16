# Install rules: the program, its app-defaults file, man page, desktop entry,
# icon and AppStream metainfo, in their usual places. The Debian package
# (debian/) ships exactly what these rules install.
include(GNUInstallDirs)

# The app-defaults files are written from the compiled-in fallback resources
# and the navigator profile's compiled-in lines. They go beside the build
# tree's other files, in a folder of their own: a test pointing the toolkit's
# search path at the build tree must find them only when it means to.
add_executable(dirnaut_app_defaults shell/app_defaults_main.cpp)
target_link_libraries(dirnaut_app_defaults PRIVATE dirnaut_x)
set(DIRNAUT_APP_DEFAULTS_DIR ${CMAKE_BINARY_DIR}/app-defaults)
set(DIRNAUT_APP_DEFAULTS_FILE ${DIRNAUT_APP_DEFAULTS_DIR}/Dirnaut)
set(DIRNAUT_NAVIGATOR_FILE ${DIRNAUT_APP_DEFAULTS_DIR}/Dirnaut-navigator)
add_custom_command(OUTPUT ${DIRNAUT_APP_DEFAULTS_FILE} ${DIRNAUT_NAVIGATOR_FILE}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${DIRNAUT_APP_DEFAULTS_DIR}
                   COMMAND dirnaut_app_defaults ${DIRNAUT_APP_DEFAULTS_FILE} ${DIRNAUT_NAVIGATOR_FILE}
                   DEPENDS dirnaut_app_defaults
                   COMMENT "Writing the app-defaults files Dirnaut and Dirnaut-navigator")
add_custom_target(dirnaut_app_defaults_file ALL DEPENDS ${DIRNAUT_APP_DEFAULTS_FILE} ${DIRNAUT_NAVIGATOR_FILE})

pkg_get_variable(XT_APPDEFAULTDIR xt appdefaultdir)
set(DIRNAUT_APPDEFAULTDIR "${XT_APPDEFAULTDIR}" CACHE STRING
    "Where the app-defaults file goes (relative paths lie under the install prefix)")

install(TARGETS dirnaut RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${DIRNAUT_APP_DEFAULTS_FILE} ${DIRNAUT_NAVIGATOR_FILE} DESTINATION ${DIRNAUT_APPDEFAULTDIR})
install(FILES doc/dirnaut.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES shell/dirnaut.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES shell/dirnaut.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# Software centres read the metainfo under its component id.
install(FILES shell/dirnaut.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        RENAME example.dirnaut.dirnaut.metainfo.xml)

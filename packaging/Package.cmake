# The Debian package: `cmake --build build --target package` makes
# kavlet_<version>-<release>_<arch>.deb with both programs, the menu entry
# and icons, the AppStream metadata, the man pages, copyright and changelog.
# Its dependencies come from the shared libraries the programs link
# (dpkg-shlibdeps), and the fonts and Qt's platform plugins besides.
include(GNUInstallDirs)

# Where the project is published: the metadata's homepage and the base of
# its screenshots (the docs/ folder there). Set both for a real release.
set(KAVLET_HOMEPAGE "https://kavlet.example" CACHE STRING "The project's web home, for the AppStream metadata")
set(KAVLET_APP_ID "example.kavlet.Kavlet" CACHE STRING "The AppStream component id (reverse DNS of the home)")

set(KAVLET_PACKAGING ${CMAKE_CURRENT_BINARY_DIR}/packaging)
configure_file(${CMAKE_CURRENT_LIST_DIR}/kavlet.metainfo.xml.in ${KAVLET_PACKAGING}/${KAVLET_APP_ID}.metainfo.xml @ONLY)

# Man pages and the changelog go compressed, without a time stamp (gzip -n),
# so the same sources give the same package.
set(KAVLET_COMPRESSED)
function(kavlet_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND gzip -9n -c ${source} > ${output}
    DEPENDS ${source} VERBATIM)
  list(APPEND KAVLET_COMPRESSED ${output})
  set(KAVLET_COMPRESSED ${KAVLET_COMPRESSED} PARENT_SCOPE)
endfunction()
kavlet_gzip(${CMAKE_CURRENT_LIST_DIR}/changelog ${KAVLET_PACKAGING}/changelog.Debian.gz)
if(TARGET kavlet)
  kavlet_gzip(${PROJECT_SOURCE_DIR}/docs/kavlet.1 ${KAVLET_PACKAGING}/kavlet.1.gz)
  install(FILES ${KAVLET_PACKAGING}/kavlet.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${KAVLET_PACKAGING}/${KAVLET_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()
if(TARGET kavlet-cli)
  kavlet_gzip(${PROJECT_SOURCE_DIR}/docs/kavlet-cli.1 ${KAVLET_PACKAGING}/kavlet-cli.1.gz)
  install(FILES ${KAVLET_PACKAGING}/kavlet-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
add_custom_target(kavlet_package_files ALL DEPENDS ${KAVLET_COMPRESSED})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${KAVLET_PACKAGING}/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kavlet)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME kavlet)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kavlet)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGE_CONTACT "Kavlet maintainers <maintainers@users.noreply.c-seed-efd87155.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Not "games": that section holds programs in /usr/games, and kavlet-cli
# belongs on every user's path like any tool.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sudoku solver, generator and printer in one dialog")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Kavlet solves and generates 9x9 Sudoku puzzles in one dialog window: a
grid of 81 cell buttons, a solver that deduces, guesses, backtracks and
counts the solutions, a generator that makes a puzzle from a seed, hints,
a rating of how hard a puzzle is for a person, and board text files.

kavlet-cli runs the same engines over files of puzzles on every core, and
prints puzzles to PDF booklets with answer keys.")
include(CPack)

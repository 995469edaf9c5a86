# The desktop install as a distribution installs an app, and its Debian package (cpack -G DEB,
# tools/package.sh): a desktop entry, an icon in the hicolor theme, AppStream metadata, a
# manual page and the documents Debian asks for, beside the program and its assets.
set(DRUSE_APP_ID org.druse.Druse)
set(DRUSE_RELEASE_DATE 2027-01-03)
set(DRUSE_CHANGELOG_DATE "Sun, 03 Jan 2027 12:00:00 +0000")
set(DRUSE_MAINTAINER "Druse developers <developers@druse.org>")

set(packaging ${CMAKE_SOURCE_DIR}/packaging)
set(generated ${CMAKE_BINARY_DIR}/packaging)
configure_file(${packaging}/${DRUSE_APP_ID}.metainfo.xml.in
               ${generated}/${DRUSE_APP_ID}.metainfo.xml @ONLY)
configure_file(${packaging}/druse.6 ${generated}/druse.6 @ONLY)
configure_file(${packaging}/changelog.in ${generated}/changelog @ONLY)
# Debian wants both compressed, and the same bytes from every build (-n: no name, no time).
find_program(DRUSE_GZIP gzip REQUIRED)
foreach(document druse.6 changelog)
  add_custom_command(OUTPUT ${generated}/${document}.gz
    COMMAND ${DRUSE_GZIP} -9nkf ${generated}/${document}
    DEPENDS ${generated}/${document} COMMENT "Compressing ${document}")
endforeach()
add_custom_target(druse_documents ALL DEPENDS ${generated}/druse.6.gz ${generated}/changelog.gz)

install(FILES ${packaging}/${DRUSE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/${DRUSE_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${generated}/${DRUSE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${generated}/druse.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${packaging}/copyright ${generated}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/druse)
install(FILES ${packaging}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME druse)

set(CPACK_PACKAGE_NAME druse)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${DRUSE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game about minerals")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Drag chemical elements onto the work area and drop one item on another: a
pair that is a recipe merges into a mineral, which joins the mineral list and
opens its page in the encyclopedia. Discoveries unlock gifts of new elements
and achievements; hints come from an allowance that refills.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A cross build names its target's architecture (cmake/toolchains); cpack would ask dpkg,
# which answers for the build machine.
if(DRUSE_DEBIAN_ARCH)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${DRUSE_DEBIAN_ARCH})
endif()
# The libraries from what the program links (dpkg-shlibdeps); the fonts it links to.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)

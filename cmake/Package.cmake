# The Debian package (cpack -G DEB in the build folder): the installed tree under /usr, programs
# stripped, dependencies read from the programs by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME verzano)
set(CPACK_PACKAGE_VENDOR "The Verzano developers")
set(CPACK_PACKAGE_CONTACT "The Verzano developers <maintainers@verzano.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "create many folders at once from a list of names")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Verzano makes one folder, with any missing parents, for each line of a list of
relative paths. Its Japanese window helps to build the list: collect the
sub-folder names of an existing folder, sort, number, join text to the lines,
expand ranges and outlines, check the list against the destination and take a
creation run back. Lists are text files in UTF-8, UTF-16 or Shift-JIS.
.
verzano-cli does the same work on the command line.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VERZANO_INFO_SITE}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Besides the libraries the programs link: Qt's platform plugins (a plugin, which dpkg-shlibdeps
# cannot see, and without which the window cannot open).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# What the window needs to be at home: Qt's own Japanese, the window font, xdg-open for the guide
# and the destination.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-ipafont-gothic, xdg-utils")
include(CPack)

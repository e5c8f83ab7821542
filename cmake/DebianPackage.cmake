# The Debian package of the standard layout, built from the build folder:
#   cmake --build build --target package      (or: cd build && cpack -G DEB)
# gives build/tessaloquin_<version>_<arch>.deb.

set(TESSALOQUIN_MAINTAINER "Tessaloquin maintainers <maintainers@tessaloquin.org>"
    CACHE STRING "Maintainer of the Debian package: name <address>")

configure_file(data/debian/changelog.in ${CMAKE_BINARY_DIR}/changelog @ONLY)
tq_gzip(${CMAKE_BINARY_DIR}/changelog changelog)
install(FILES data/debian/copyright ${changelog} DESTINATION share/doc/tessaloquin COMPONENT application)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessaloquin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "canned answers for forum moderators")
set(CPACK_PACKAGE_DESCRIPTION
"Tessaloquin keeps the canned speeches of forum moderators and helpers: the
answers they post again and again. It lists them by forum, finds one by name
as you type, and lets you edit it, wrap words in the tags of six forum
dialects (BBCode and its CCM, SLT, IDN, AceBoard and Muxxu variants), preview
it as a web page and copy it to the clipboard.
.
Texts are plain files in a folder per forum, kept in the user's data folder
and written back as they are edited.")
set(CPACK_PACKAGE_CONTACT "${TESSALOQUIN_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Libraries from the binaries; the Wayland platform plugin is loaded at run
# time, so no binary names it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-wayland)
# Spelling is checked with the dictionaries of the forums' languages; without
# one the program runs and says which package would bring it.
# On Wayland the paste key is sent with wtype; without it the text stays on
# the clipboard for the user to paste. Qt's own texts (the editor's menu, the
# colour dialog) stay English without its translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hunspell-fr, hunspell-es, hunspell-en-us | hunspell-en-gb, wtype, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

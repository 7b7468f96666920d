# `cpack -G DEB` in the build folder makes triadix_<version>_<arch>.deb, installable with
# `apt install ./triadix_*.deb`. The libraries the program links are found by dpkg-shlibdeps; what it loads
# at run time is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME triadix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ear training for four-part harmony")
# One line of the package's long description each, as Debian keeps them under 80 characters.
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
       "Triadix sounds four-voice chords from a sixteen-chapter course, from I and V"
       "to the augmented sixths, and the student names each by its Roman-numeral"
       "symbol. Scores are kept in a progress report for each student.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(TRIADIX_PACKAGE_MAINTAINER "Triadix developers <triadix@localhost>"
    CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TRIADIX_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windowing plugins, the SQLite driver the help window's engine opens the manual with and a General MIDI
# SoundFont are loaded at run time, so no library names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6sql6-sqlite, timgm6mb-soundfont | fluid-soundfont-gm")
# The sound server plays the chords; RealtimeKit lets the rendering thread run in real time; Qt's own
# catalogues put its dialogs (files, colours, printers) in the student's language too.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pulseaudio | pipewire-pulse, rtkit, qt6-translations-l10n")
# Only the program: the tests and the measuring tools stay in the build.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};ALL;/")
include(CPack)

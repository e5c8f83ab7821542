# Runs at install time: adds Tessaloquin to the desktop's application menu,
# with its icons and software-centre metadata. TQ_LAYOUT says for which layout:
#   standard: under <prefix>/share, for every user; the entry starts
#             "tessaloquin" from the PATH.
#   portable: for the installing user, under $XDG_DATA_HOME (~/.local/share by
#             default); the entry starts the program in its folder.

set(app_id org.tessaloquin.Tessaloquin)
if(TQ_LAYOUT STREQUAL "portable")
    if(DEFINED ENV{XDG_DATA_HOME} AND NOT "$ENV{XDG_DATA_HOME}" STREQUAL "")
        set(data_home "$ENV{XDG_DATA_HOME}")
    else()
        set(data_home "$ENV{HOME}/.local/share")
    endif()
    file(REAL_PATH "${CMAKE_INSTALL_PREFIX}" program_folder)
    set(DESKTOP_EXEC "\"${program_folder}/tessaloquin\"")
    set(DESKTOP_WORKING_FOLDER "\nPath=${program_folder}")
else()
    set(data_home "${CMAKE_INSTALL_PREFIX}/share")
    set(DESKTOP_EXEC tessaloquin)
    set(DESKTOP_WORKING_FOLDER "")
endif()

# Made in a folder of this install first, so that file(INSTALL) lists the entry
# with the other installed files and honours DESTDIR, and two installs at once
# do not write the same file.
string(RANDOM LENGTH 8 install_id)
set(staging "${TQ_BINARY_DIR}/desktop-entry-${install_id}")
configure_file("${TQ_SOURCE_DIR}/data/desktop/${app_id}.desktop.in" "${staging}/${app_id}.desktop" @ONLY)
file(INSTALL "${staging}/${app_id}.desktop" DESTINATION "${data_home}/applications")
file(REMOVE_RECURSE "${staging}")
file(INSTALL "${TQ_SOURCE_DIR}/data/desktop/${app_id}.metainfo.xml" DESTINATION "${data_home}/metainfo")
file(INSTALL "${TQ_SOURCE_DIR}/data/icons/tessaloquin.svg" DESTINATION "${data_home}/icons/hicolor/scalable/apps"
     RENAME "${app_id}.svg")
foreach(size 16 32 48 64 128 256)
    file(INSTALL "${TQ_SOURCE_DIR}/data/icons/tessaloquin-${size}.png"
         DESTINATION "${data_home}/icons/hicolor/${size}x${size}/apps" RENAME "${app_id}.png")
endforeach()
if(TQ_LAYOUT STREQUAL "portable")
    message(STATUS "Desktop entry: ${data_home}/applications/${app_id}.desktop")
endif()

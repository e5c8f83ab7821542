# Runs at install time: registers the installed program folder with the
# user's desktop (menu entry, icons, software-centre metadata) under
# $XDG_DATA_HOME, ~/.local/share by default.

if(DEFINED ENV{XDG_DATA_HOME} AND NOT "$ENV{XDG_DATA_HOME}" STREQUAL "")
    set(data_home "$ENV{XDG_DATA_HOME}")
else()
    set(data_home "$ENV{HOME}/.local/share")
endif()

file(REAL_PATH "${CMAKE_INSTALL_PREFIX}" PROGRAM_FOLDER)
set(EXECUTABLE "${PROGRAM_FOLDER}/tessaloquin")
set(app_id org.tessaloquin.Tessaloquin)

configure_file("${TQ_SOURCE_DIR}/data/desktop/${app_id}.desktop.in"
               "${data_home}/applications/${app_id}.desktop" @ONLY)
file(INSTALL "${TQ_SOURCE_DIR}/data/desktop/${app_id}.metainfo.xml" DESTINATION "${data_home}/metainfo")
file(INSTALL "${TQ_SOURCE_DIR}/data/icons/tessaloquin.svg" DESTINATION "${data_home}/icons/hicolor/scalable/apps"
     RENAME "${app_id}.svg")
foreach(size 16 32 48 64 128 256)
    file(INSTALL "${TQ_SOURCE_DIR}/data/icons/tessaloquin-${size}.png"
         DESTINATION "${data_home}/icons/hicolor/${size}x${size}/apps" RENAME "${app_id}.png")
endforeach()
message(STATUS "Desktop entry: ${data_home}/applications/${app_id}.desktop")

# Two ways to install one build:
#   cmake --install build --prefix /usr/local
#       the standard tree: the programs in bin/, the language file in
#       share/tessaloquin/, the menu entry, icons, metainfo and manual pages
#       under share/.
#       Each user's settings and store go to their XDG folders.
#   cmake --install build --component portable --prefix ~/Tessaloquin
#       a portable program folder: the programs and the language file side by
#       side, settings and store kept beside them; added to the installing
#       user's menu.
# The folder names are fixed, not GNUInstallDirs' cache entries: the program
# looks for its language file in bin/../share/tessaloquin/.

install(TARGETS tessaloquin tessaloquin-render tessaloquin-pick RUNTIME DESTINATION bin COMPONENT application)
install(FILES data/langues.ini DESTINATION share/tessaloquin COMPONENT application)

# Compressed into the build folder with no time stamp inside, as manual pages
# and Debian's documents are installed; gives the compressed file.
function(tq_gzip source output_variable)
    get_filename_component(name ${source} NAME)
    set(output ${CMAKE_BINARY_DIR}/compressed/${name}.gz)
    add_custom_command(OUTPUT ${output}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/compressed
                       COMMAND gzip -9nc ${source} > ${output}
                       DEPENDS ${source} VERBATIM)
    add_custom_target(tq_gzip_${name} ALL DEPENDS ${output})
    set(${output_variable} ${output} PARENT_SCOPE)
endfunction()

foreach(page tessaloquin.1 tessaloquin-render.1 tessaloquin-pick.1)
    tq_gzip(${PROJECT_SOURCE_DIR}/data/man/${page} manual_page)
    install(FILES ${manual_page} DESTINATION share/man/man1 COMPONENT application)
endforeach()

install(TARGETS tessaloquin tessaloquin-render tessaloquin-pick RUNTIME DESTINATION . COMPONENT portable
        EXCLUDE_FROM_ALL)
install(FILES data/langues.ini DESTINATION . COMPONENT portable EXCLUDE_FROM_ALL)

# The menu entry, icons and metainfo of one layout, placed at install time.
function(install_desktop_entry layout)
    install(CODE "set(TQ_LAYOUT ${layout})
                  set(TQ_SOURCE_DIR \"${PROJECT_SOURCE_DIR}\")
                  set(TQ_BINARY_DIR \"${PROJECT_BINARY_DIR}\")" ${ARGN})
    install(SCRIPT cmake/InstallDesktopEntry.cmake ${ARGN})
endfunction()
install_desktop_entry(standard COMPONENT application)
install_desktop_entry(portable COMPONENT portable EXCLUDE_FROM_ALL)

# Installing the game in the standard layout: the program, its data folder,
# and what the desktop needs to show it in the menu.
include(GNUInstallDirs)

# Debian keeps games apart from other programs, in games/ (/usr/games,
# /usr/local/games), which is on every player's PATH there.
set(QUORBITAL_INSTALL_GAMESDIR games CACHE STRING "Where the program is installed, relative to the prefix")
set(QUORBITAL_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/quorbital/DATA)

# The program looks for its data relative to itself, so an installed tree
# works wherever its prefix is, DESTDIR included.
function(quorbital_install_path out dir)
  if(IS_ABSOLUTE "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    set(${out} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
  endif()
endfunction()
quorbital_install_path(games_path ${QUORBITAL_INSTALL_GAMESDIR})
quorbital_install_path(data_path ${QUORBITAL_INSTALL_DATADIR})
file(RELATIVE_PATH data_from_program ${games_path} ${data_path})
# The reverse-DNS id that names the menu entry, the icons and the metadata,
# and that the running window carries as its class so the desktop ties the two.
set(QUORBITAL_APP_ID io.github.quorbital.Quorbital)
target_compile_definitions(quorbital PRIVATE
  QUORBITAL_DATA_FROM_PROGRAM="${data_from_program}"
  QUORBITAL_APP_ID="${QUORBITAL_APP_ID}")
target_compile_definitions(quorbital_sdl PRIVATE QUORBITAL_APP_ID="${QUORBITAL_APP_ID}")

install(TARGETS quorbital RUNTIME DESTINATION ${QUORBITAL_INSTALL_GAMESDIR})
# The player's own files never go into the installed folder, even when a
# game played from the build folder left some there.
install(DIRECTORY ${DATA_DIR}/ DESTINATION ${QUORBITAL_INSTALL_DATADIR}
  PATTERN "dtt.dat*" EXCLUDE)

# The menu entry starts the program by its full path, which is known only
# when installing (cmake --install may be given another prefix), so the entry
# is written then.
# The icon the generator drew at each size the desktop asks for.
foreach(size 16 32 48 64 128 256)
  install(FILES ${DATA_DIR}/icons/quorbital-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${QUORBITAL_APP_ID}.png)
endforeach()

# What software centres show of the game.
install(FILES dist/${QUORBITAL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page, compressed as Debian keeps them (without a time stamp, so
# every build gives the same file).
set(man_page ${CMAKE_BINARY_DIR}/quorbital.6.gz)
add_custom_command(OUTPUT ${man_page}
  COMMAND gzip -9n -c ${CMAKE_CURRENT_SOURCE_DIR}/dist/quorbital.6 > ${man_page}
  DEPENDS dist/quorbital.6
  COMMENT "Compressing the manual page")
add_custom_target(man_page ALL DEPENDS ${man_page})
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The screenshot the metadata names, played by a script (it is published with
# the game's web page, not installed).
add_custom_target(screenshot
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/screenshots
  COMMAND ${CMAKE_COMMAND} -E chdir ${CMAKE_BINARY_DIR}/screenshots $<TARGET_FILE:quorbital> --headless
    --script ${CMAKE_CURRENT_SOURCE_DIR}/dist/screenshot.script --scores ${CMAKE_BINARY_DIR}/screenshots/dtt.dat
  DEPENDS quorbital
  COMMENT "Playing the screenshot's script into screenshots/galaxy-1.png")

install(CODE "
  set(QUORBITAL_APP_ID ${QUORBITAL_APP_ID})
  set(QUORBITAL_GAMESDIR \"${QUORBITAL_INSTALL_GAMESDIR}\")
  set(QUORBITAL_ENTRY_DIR \"${CMAKE_INSTALL_DATADIR}/applications\")
  set(QUORBITAL_ENTRY_TEMPLATE \"${CMAKE_CURRENT_SOURCE_DIR}/dist/${QUORBITAL_APP_ID}.desktop.in\")
  include(\"${CMAKE_CURRENT_SOURCE_DIR}/cmake/InstallDesktopEntry.cmake\")")

if(QUORBITAL_TESTS)
  add_test(NAME InstalledGame
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/install/installed_game_test.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(InstalledGame PROPERTIES TIMEOUT 300)
  add_test(NAME DebianPackage
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/install/debian_package_test.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(DebianPackage PROPERTIES TIMEOUT 300)
endif()

include(cmake/Package.cmake)

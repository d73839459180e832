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
endif()

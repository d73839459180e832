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
target_compile_definitions(quorbital PRIVATE QUORBITAL_DATA_FROM_PROGRAM="${data_from_program}")

install(TARGETS quorbital RUNTIME DESTINATION ${QUORBITAL_INSTALL_GAMESDIR})
# The player's own files never go into the installed folder, even when a
# game played from the build folder left some there.
install(DIRECTORY ${DATA_DIR}/ DESTINATION ${QUORBITAL_INSTALL_DATADIR}
  PATTERN "dtt.dat*" EXCLUDE)

if(QUORBITAL_TESTS)
  add_test(NAME InstalledGame
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/install/installed_game_test.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(InstalledGame PROPERTIES TIMEOUT 300)
endif()

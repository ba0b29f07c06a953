# Run by CPack after it has installed into its staging folder and before it builds the package:
# a Debian package keeps games in /usr/games and the tools in /usr/bin.
if(CPACK_GENERATOR STREQUAL "DEB")
  file(GLOB staged_game "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/waymark"
                        "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/usr/bin/waymark")
  foreach(game ${staged_game})
    get_filename_component(usr "${game}/../.." ABSOLUTE)
    file(MAKE_DIRECTORY "${usr}/games")
    file(RENAME "${game}" "${usr}/games/waymark")
  endforeach()
  if(NOT staged_game)
    message(FATAL_ERROR "DebianLayout: no usr/bin/waymark below ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
  endif()
endif()

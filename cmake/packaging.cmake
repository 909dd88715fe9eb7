# The packages that tools/package.sh makes with CPack from a Release tree: on Linux the Debian
# package and an archive to unpack anywhere, on Windows (the MinGW-w64 cross build) the zip.
# Each takes its executables stripped and its changes from NEWS.md.
set(CPACK_PACKAGE_NAME vazizir)
set(CPACK_PACKAGE_VENDOR "the vazizir authors")
set(CPACK_PACKAGE_CONTACT "vazizir authors <vazizir-authors@example.org>" CACHE STRING
    "Who answers for the packages: the Debian package's maintainer")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pilot cheats and custom mission manager for the DOS game KYR")
# In lines that fit 80 columns, as Debian shows it.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "vazizir is a menu-driven text-mode utility for the DOS flight-combat game KYR"
  "that works directly on the game's own files, in a terminal of at least 80 x 24"
  "or a Windows console. For the pilots it sets the mission, brings a pilot back"
  "to life, resets the failures or deletes a pilot; for the custom missions it"
  "lists them with their aircraft and briefings, changes the player's aircraft,"
  "writes a default briefing, and edits or deletes them. Every file is backed up"
  "before it changes, and vazizir --restore puts any run's changes back.")
set(CPACK_STRIP_FILES ON)
set(CPACK_VERBATIM_VARIABLES ON)

# Every package is one, made of the components it takes (cmake/package_components.cmake).
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/package_components.cmake)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME vazizir-${PROJECT_VERSION}-win64)
else()
  set(CPACK_GENERATOR DEB TGZ)
  string(TOLOWER ${CMAKE_SYSTEM_NAME} system)
  set(CPACK_PACKAGE_FILE_NAME vazizir-${PROJECT_VERSION}-${system}-${CMAKE_SYSTEM_PROCESSOR})

  # Debian's own: the dependencies from what the executables link (dpkg-shlibdeps), the first
  # packaging of each release, and a file named by the version alone.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
  # A utility beside a game, which Debian's section "games" would take for the game itself.
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
  # The editor it starts without VISUAL or EDITOR, and the emulator " Play KYR" starts.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS sensible-utils)
  set(CPACK_DEBIAN_PACKAGE_SUGGESTS dosbox)
  find_program(VAZIZIR_DPKG dpkg)
  if(VAZIZIR_DPKG)
    execute_process(COMMAND ${VAZIZIR_DPKG} --print-architecture OUTPUT_VARIABLE deb_arch
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(CPACK_DEBIAN_FILE_NAME vazizir_${PROJECT_VERSION}_${deb_arch}.deb)
  endif()

  # The Debian package's pages, made only when asked for (tools/package.sh builds this target):
  # the manual page compressed, the licence as Debian names it, and NEWS.md as a Debian changelog.
  set(debian_pages ${PROJECT_BINARY_DIR}/debian)
  add_custom_command(OUTPUT ${debian_pages}/changelog.Debian.gz ${debian_pages}/vazizir.1.gz
    COMMAND ${CMAKE_COMMAND} -DNEWS=${PROJECT_SOURCE_DIR}/NEWS.md -DPAGE=${PROJECT_SOURCE_DIR}/vazizir.1
            -DRELEASE=${CPACK_DEBIAN_PACKAGE_RELEASE} -DMAINTAINER=${CPACK_PACKAGE_CONTACT} -DOUT=${debian_pages}
            -P ${PROJECT_SOURCE_DIR}/cmake/debian_pages.cmake
    DEPENDS NEWS.md vazizir.1 cmake/debian_pages.cmake cmake/news.cmake
    VERBATIM)
  add_custom_target(vazizir-debian-pages DEPENDS ${debian_pages}/changelog.Debian.gz ${debian_pages}/vazizir.1.gz)
  install(FILES ${debian_pages}/vazizir.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
          COMPONENT debian EXCLUDE_FROM_ALL)
  install(FILES ${debian_pages}/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DOCDIR}
          COMPONENT debian EXCLUDE_FROM_ALL)
  install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright COMPONENT debian EXCLUDE_FROM_ALL)
endif()
include(CPack)

# Read by CPack for each package it makes: the components each takes. The Debian package has its
# own pages in place of the plain ones, which Debian's rules would refuse (an uncompressed manual
# page, the licence under another name than copyright). The archives unpack into a folder named
# as the archive, not among what is already there.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_COMPONENTS_ALL program debian)
else()
  set(CPACK_COMPONENTS_ALL program docs)
  set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
endif()

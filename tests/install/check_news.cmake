# cmake -DNEWS=NEWS.md -DVERSION=x.y.z -P check_news.cmake
# The packages take their changes from NEWS.md: its top entry must be the version being built,
# and every entry must tell something.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/news.cmake)
vazizir_read_news(${NEWS} news)
list(GET news_VERSIONS 0 top)
if(NOT top STREQUAL VERSION)
  message(FATAL_ERROR "the top entry of ${NEWS} is ${top}, the project's version ${VERSION}: add an entry for it")
endif()
foreach(version IN LISTS news_VERSIONS)
  if(NOT news_${version}_ITEMS)
    message(FATAL_ERROR "the entry ${version} of ${NEWS} has no item (\"- \")")
  endif()
endforeach()

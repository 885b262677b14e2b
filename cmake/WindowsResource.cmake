# tavrel_windows_resource(TARGET DESCRIPTION): on Windows, TARGET's file properties show the
# tool's icon, version, publisher and DESCRIPTION (packaging/windows/version.rc.in); elsewhere
# nothing is added.
set(TAVREL_PUBLISHER "The Tavrel developers")

function(tavrel_windows_resource target description)
  if(NOT WIN32)
    return()
  endif()
  set(TAVREL_RC_DESCRIPTION "${description}")
  get_target_property(TAVREL_RC_FILE_NAME ${target} OUTPUT_NAME)
  if(NOT TAVREL_RC_FILE_NAME)
    set(TAVREL_RC_FILE_NAME ${target})
  endif()
  set(TAVREL_RC_ICON "${PROJECT_SOURCE_DIR}/packaging/windows/tavrel.ico")
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/version.rc.in
                 ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
  set_property(SOURCE ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc APPEND PROPERTY OBJECT_DEPENDS ${TAVREL_RC_ICON})
endfunction()

# Installed layout on Windows, the same as the build folder's (the installer of
# scripts/windows.sh packs it):
#
#   <prefix>/                  base folder: Version.ini, language/mysetup.ini
#   <prefix>/V200/             program folder: zb347rx.exe, zb347rx-cli.exe, the DLLs they need,
#                              platforms/ and the other Qt plugins, translations/, Init/
#                              templates, PIC/ backgrounds, StartE.jpg and StartC.jpg

file(STRINGS ${CMAKE_SOURCE_DIR}/data/Version.ini zb_current_version REGEX "^CurrentVersion=")
string(REGEX REPLACE "^CurrentVersion=([^\r]*).*" "\\1" zb_current_version "${zb_current_version}")
if(NOT zb_current_version)
  message(FATAL_ERROR "data/Version.ini names no CurrentVersion")
endif()
set(zb_program_dir ${zb_current_version})

install(FILES ${CMAKE_SOURCE_DIR}/data/Version.ini DESTINATION .)
install(FILES ${CMAKE_SOURCE_DIR}/data/language/mysetup.ini DESTINATION language)
foreach(program zb347rx zb347rx-cli)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${zb_program_dir})
  endif()
endforeach()
if(TARGET zb_templates)
  install(DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Init DESTINATION ${zb_program_dir})
endif()
if(TARGET zb347rx)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/PIC DESTINATION ${zb_program_dir})
  install(FILES ${CMAKE_SOURCE_DIR}/data/StartE.jpg ${CMAKE_SOURCE_DIR}/data/StartC.jpg
          DESTINATION ${zb_program_dir})
endif()
include(${CMAKE_CURRENT_LIST_DIR}/runtime.cmake)

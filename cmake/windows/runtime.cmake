# The files a Windows build's programs need beside them, copied into the program folder of the
# build (so the tests run them under Wine) and installed with them: the MinGW-w64 runtime
# libraries, the Qt libraries of the modules in use, Qt's platform, image-format and style
# plugins, and Qt's own Chinese translations (from the host's Debian package; the .qm files do
# not depend on the system).

set(zb_runtime_files)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
    message(FATAL_ERROR "The cross compiler has no ${dll}")
  endif()
  get_filename_component(path "${path}" REALPATH)
  list(APPEND zb_runtime_files "${path}")
endforeach()

set(zb_runtime_plugins)
if(ZB_WITH_QT)
  foreach(module IN LISTS ZB_QT_MODULES)
    get_target_property(path Qt6::${module} IMPORTED_LOCATION_RELEASE)
    if(NOT path)
      get_target_property(path Qt6::${module} LOCATION)
    endif()
    list(APPEND zb_runtime_files "${path}")
  endforeach()
  set(zb_plugin_kinds platforms imageformats styles)
  if("PrintSupport" IN_LIST ZB_QT_MODULES)
    list(APPEND zb_plugin_kinds printsupport)  # the Windows printers
  endif()
  foreach(kind IN LISTS zb_plugin_kinds)
    file(GLOB plugins "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}/${kind}/*.dll")
    list(FILTER plugins EXCLUDE REGEX "d\\.dll$")  # no debug builds
    if(plugins)
      list(APPEND zb_runtime_plugins ${kind})
      file(COPY ${plugins} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${kind})
      install(FILES ${plugins} DESTINATION ${zb_program_dir}/${kind})
    endif()
  endforeach()
  if(NOT "platforms" IN_LIST zb_runtime_plugins)
    message(FATAL_ERROR "The target's Qt has no platform plugin (qwindows.dll)")
  endif()
  set(zb_qt_translations /usr/share/qt6/translations/qt_zh_CN.qm
                         /usr/share/qt6/translations/qtbase_zh_CN.qm)
  foreach(file IN LISTS zb_qt_translations)
    if(NOT EXISTS ${file})
      message(FATAL_ERROR "${file} is missing: install qt6-translations-l10n")
    endif()
  endforeach()
  file(COPY ${zb_qt_translations} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/translations)
  install(FILES ${zb_qt_translations} DESTINATION ${zb_program_dir}/translations)
endif()
file(COPY ${zb_runtime_files} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
install(FILES ${zb_runtime_files} DESTINATION ${zb_program_dir})

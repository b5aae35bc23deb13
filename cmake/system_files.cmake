# Code that differs by operating system lives in per-system files. On Windows a file NAME_win.cpp
# takes the place of NAME.cpp beside it (or adds to the folder when there is none) and the
# NAME_posix.cpp files are left out; on other systems the _win files are left out.
function(zb_choose_system_files list_var)
  set(files ${${list_var}})
  set(windows_files ${files})
  list(FILTER windows_files INCLUDE REGEX "_win\\.cpp$")
  if(WIN32)
    foreach(file IN LISTS windows_files)
      string(REGEX REPLACE "_win\\.cpp$" ".cpp" replaced "${file}")
      list(REMOVE_ITEM files "${replaced}")
    endforeach()
    list(FILTER files EXCLUDE REGEX "_posix\\.cpp$")
  else()
    list(REMOVE_ITEM files ${windows_files})
  endif()
  set(${list_var} ${files} PARENT_SCOPE)
endfunction()

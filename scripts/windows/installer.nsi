; The Windows installer (NSIS, Debian's makensis). scripts/windows.sh runs it with
;   -DSTAGE=<installed layout> -DVERSION=<x.y.z> -DPROGRAM_DIR=<V200> -DOUTFILE=<setup.exe>
;   -DFILE_LIST=<uninstall list>
; It installs the layout the program expects: the base folder (Version.ini, language\) with the
; program folder inside it (the programs, Init\, PIC\), a Start-menu entry, the .dat file
; association and an uninstaller. /S installs and uninstalls silently; /D=FOLDER chooses the
; folder.

Unicode true
Target amd64-unicode  ; a 64-bit installer for the 64-bit program
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!define APP_NAME "ZB_347RX Programming Software"
!define MENU_FOLDER "ZB_347RX"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\zb347rx"
!define FILE_CLASS "zb347rx.DataFile"
!define PROGRAM "$INSTDIR\${PROGRAM_DIR}\zb347rx.exe"

Name "${APP_NAME}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\ZB_347RX"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails show

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Install"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File /r "${STAGE}/*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateDirectory "$SMPROGRAMS\${MENU_FOLDER}"
  SetOutPath "$INSTDIR\${PROGRAM_DIR}"  ; the shortcut's working folder
  CreateShortcut "$SMPROGRAMS\${MENU_FOLDER}\${APP_NAME}.lnk" "${PROGRAM}"
  CreateShortcut "$SMPROGRAMS\${MENU_FOLDER}\Uninstall.lnk" "$INSTDIR\uninstall.exe"

  ; .dat files open in the program. An earlier owner of .dat is kept and given back on uninstall.
  ReadRegStr $0 HKLM "Software\Classes\.dat" ""
  StrCmp $0 "${FILE_CLASS}" class_done
  StrCmp $0 "" class_done
  WriteRegStr HKLM "Software\Classes\.dat" "zb347rx.PreviousClass" $0
  class_done:
  WriteRegStr HKLM "Software\Classes\.dat" "" "${FILE_CLASS}"
  WriteRegStr HKLM "Software\Classes\.dat\OpenWithProgids" "${FILE_CLASS}" ""
  WriteRegStr HKLM "Software\Classes\${FILE_CLASS}" "" "ZB_347RX data file"
  WriteRegStr HKLM "Software\Classes\${FILE_CLASS}\DefaultIcon" "" "${PROGRAM},0"
  WriteRegStr HKLM "Software\Classes\${FILE_CLASS}\shell\open\command" "" '"${PROGRAM}" "%1"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${APP_NAME}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "${PROGRAM}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\${MENU_FOLDER}\${APP_NAME}.lnk"
  Delete "$SMPROGRAMS\${MENU_FOLDER}\Uninstall.lnk"
  RMDir "$SMPROGRAMS\${MENU_FOLDER}"

  ; Give .dat back to its earlier owner, if this program still holds it.
  ReadRegStr $0 HKLM "Software\Classes\.dat" ""
  StrCmp $0 "${FILE_CLASS}" 0 association_done
  ReadRegStr $1 HKLM "Software\Classes\.dat" "zb347rx.PreviousClass"
  StrCmp $1 "" 0 give_back
  DeleteRegValue HKLM "Software\Classes\.dat" ""
  Goto association_done
  give_back:
  WriteRegStr HKLM "Software\Classes\.dat" "" $1
  association_done:
  DeleteRegValue HKLM "Software\Classes\.dat" "zb347rx.PreviousClass"
  DeleteRegValue HKLM "Software\Classes\.dat\OpenWithProgids" "${FILE_CLASS}"
  DeleteRegKey /ifempty HKLM "Software\Classes\.dat\OpenWithProgids"
  DeleteRegKey /ifempty HKLM "Software\Classes\.dat"
  DeleteRegKey HKLM "Software\Classes\${FILE_CLASS}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
  DeleteRegKey HKLM "${UNINSTALL_KEY}"

  ; The installed files only: data files the user saved in these folders stay, and so do
  ; the folders holding them.
  !include "${FILE_LIST}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
SectionEnd

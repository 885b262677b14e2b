; The setup program for 64-bit Windows: a per-user install that needs no administrator, into
; %LOCALAPPDATA%\Programs\tavrel, with Start menu entries for the window and the manual, a
; desktop shortcut the user may untick and an uninstaller that removes every file it put there.
; Its pages speak Chinese, or English on an English system, as the window does.
;
; Built by scripts/windows-installer.sh with makensis -INPUTCHARSET UTF8 and these defines:
;   VERSION     the tool's version (1.0.0)
;   PUBLISHER   who makes it
;   ICON        tavrel.ico
;   OUTFILE     the setup program to write
;   INSTALL     a file of SetOutPath/File lines: what goes into $INSTDIR
;   UNINSTALL   a file of Delete/RMDir lines: the same, taken away again
;   SIZE_KB     the installed size, for the uninstall entry

Unicode true
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include MUI2.nsh
!include x64.nsh

!define NAME_ZH "时程播放器使用工具"
!define NAME_EN "Schedule Player Tool"
!define MANUAL_ZH "使用说明"
!define MANUAL_EN "Manual"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\tavrel"
; Where the window keeps its copies of every card it wrote, and its settings.
!define HISTORY_FOLDER "$LOCALAPPDATA\tavrel"
!define SETTINGS_KEY "Software\tavrel"

Name "$(ToolName)"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\tavrel"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "$(ToolName) ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN "$INSTDIR\tavrel.exe"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\README.txt"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES

; The first language is the one for systems that speak neither, as in the window.
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "English"

LangString ToolName ${LANG_SIMPCHINESE} "${NAME_ZH}"
LangString ToolName ${LANG_ENGLISH} "${NAME_EN}"
LangString ManualName ${LANG_SIMPCHINESE} "${MANUAL_ZH}"
LangString ManualName ${LANG_ENGLISH} "${MANUAL_EN}"
LangString ProgramSection ${LANG_SIMPCHINESE} "程序和开始菜单项"
LangString ProgramSection ${LANG_ENGLISH} "The program and its Start menu entries"
LangString DesktopSection ${LANG_SIMPCHINESE} "桌面快捷方式"
LangString DesktopSection ${LANG_ENGLISH} "Desktop shortcut"
LangString HistorySection ${LANG_SIMPCHINESE} "同时删除卡片历史（写过的每张卡的副本）和设置"
LangString HistorySection ${LANG_ENGLISH} "Also delete the card history (copies of every card written) and the settings"
LangString Needs64Bit ${LANG_SIMPCHINESE} "本程序需要 64 位 Windows。"
LangString Needs64Bit ${LANG_ENGLISH} "This program needs 64-bit Windows."

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
!macro VersionKeys LANG NAME
  VIAddVersionKey /LANG=${LANG} "ProductName" "${NAME}"
  VIAddVersionKey /LANG=${LANG} "FileDescription" "${NAME} Setup"
  VIAddVersionKey /LANG=${LANG} "CompanyName" "${PUBLISHER}"
  VIAddVersionKey /LANG=${LANG} "LegalCopyright" "© 2026 ${PUBLISHER}"
  VIAddVersionKey /LANG=${LANG} "FileVersion" "${VERSION}"
  VIAddVersionKey /LANG=${LANG} "ProductVersion" "${VERSION}"
!macroend
!insertmacro VersionKeys ${LANG_SIMPCHINESE} "${NAME_ZH}"
!insertmacro VersionKeys ${LANG_ENGLISH} "${NAME_EN}"

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_OK|MB_ICONSTOP "$(Needs64Bit)" /SD IDOK
    Abort
  ${EndIf}
FunctionEnd

Section "!$(ProgramSection)" SectionProgram
  SectionIn RO
  ; Over an earlier install, its own uninstaller first takes away what that version put there
  ; (files a newer version no longer ships would be left behind otherwise); it keeps the history.
  IfFileExists "$INSTDIR\uninstall.exe" 0 +2
    ExecWait '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'
  !include "${INSTALL}"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateDirectory "$SMPROGRAMS\$(ToolName)"
  CreateShortcut "$SMPROGRAMS\$(ToolName)\$(ToolName).lnk" "$INSTDIR\tavrel.exe"
  CreateShortcut "$SMPROGRAMS\$(ToolName)\$(ManualName).lnk" "$INSTDIR\README.txt"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "$(ToolName)"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tavrel.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "$(DesktopSection)" SectionDesktop
  CreateShortcut "$DESKTOP\$(ToolName).lnk" "$INSTDIR\tavrel.exe"
SectionEnd

; The shortcuts under either language's names: the uninstaller may speak another language than
; the installer did.
!macro RemoveShortcuts NAME MANUAL
  Delete "$SMPROGRAMS\${NAME}\${NAME}.lnk"
  Delete "$SMPROGRAMS\${NAME}\${MANUAL}.lnk"
  RMDir "$SMPROGRAMS\${NAME}"
  Delete "$DESKTOP\${NAME}.lnk"
!macroend

Section "-un.Program"
  !insertmacro RemoveShortcuts "${NAME_ZH}" "${MANUAL_ZH}"
  !insertmacro RemoveShortcuts "${NAME_EN}" "${MANUAL_EN}"
  ; Only what the installer put there: anything else a person left in the folder stays.
  !include "${UNINSTALL}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd

; Unticked unless the person ticks it: the history is the only copy of cards written before.
Section /o "un.$(HistorySection)" SectionHistory
  RMDir /r "${HISTORY_FOLDER}\history"
  RMDir "${HISTORY_FOLDER}"
  DeleteRegKey HKCU "${SETTINGS_KEY}"
SectionEnd

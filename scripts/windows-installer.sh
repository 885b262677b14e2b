# The setup program, built with NSIS from the same staged files as the zip, and its test under
# wine. Sourced by scripts/windows after windows-zip.sh.

TAVREL_VERSION=$(sed -n 's/^project(Tavrel VERSION \([0-9.]*\).*/\1/p' "$ROOT/CMakeLists.txt")
TAVREL_PUBLISHER=$(sed -n 's/^set(TAVREL_PUBLISHER "\(.*\)")$/\1/p' "$ROOT/cmake/WindowsResource.cmake")
UNINSTALL_KEY='Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\tavrel]'  # as user.reg writes it

# nsis_file_lists STAGE INSTALL UNINSTALL: the lines that put each staged file into $INSTDIR,
# and the lines that take exactly those away again, folders after their files.
nsis_file_lists() {
  local stage=$1 install=$2 uninstall=$3 dir file rel
  : >"$install"
  while IFS= read -r dir; do
    rel=${dir#"$stage"}
    printf 'SetOutPath "$INSTDIR%s"\n' "${rel//\//\\}" >>"$install"
    find "$dir" -maxdepth 1 -type f | sort | while IFS= read -r file; do printf 'File "%s"\n' "$file"; done >>"$install"
  done < <(find "$stage" -type d | sort)
  {
    find "$stage" -type f | sort | while IFS= read -r file; do
      rel=${file#"$stage"/}; printf 'Delete "$INSTDIR\\%s"\n' "${rel//\//\\}"
    done
    find "$stage" -mindepth 1 -type d | sort -r | while IFS= read -r dir; do
      rel=${dir#"$stage"/}; printf 'RMDir "$INSTDIR\\%s"\n' "${rel//\//\\}"
    done
  } >"$uninstall"
}

# build_windows_installer STAGE SETUP: the setup program for the staged files.
build_windows_installer() {
  local stage=$1 setup=$2 lists
  lists=$(mktemp -d)
  nsis_file_lists "$stage" "$lists/install.nsh" "$lists/uninstall.nsh"
  mkdir -p "$(dirname "$setup")"
  makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$TAVREL_VERSION" -DPUBLISHER="$TAVREL_PUBLISHER" \
    -DICON="$ROOT/packaging/windows/tavrel.ico" -DOUTFILE="$setup" \
    -DINSTALL="$lists/install.nsh" -DUNINSTALL="$lists/uninstall.nsh" \
    -DSIZE_KB="$(du -sk "$stage" | cut -f1)" "$ROOT/packaging/windows/tavrel.nsi"
  rm -rf "$lists"
}

# test_windows_installer SETUP: in a fresh wine folder, a silent install, and another over it;
# the installed window opens and tavrel-card.exe --help runs; a silent uninstall leaves neither the installed files,
# the shortcuts nor the uninstall entry, and keeps the card history.
test_windows_installer() {
  local setup=$1 scratch
  scratch=$(mktemp -d)
  (
    unset WINEPATH QT_PLUGIN_PATH QT_QPA_PLATFORM
    # wine links the Windows desktop and documents to the home folder, and makes menu entries of
    # the host for Start menu shortcuts: a scratch home, and no menu entries.
    mkdir -p "$scratch/home"
    export HOME=$scratch/home WINEPREFIX=$scratch/wine WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d"
    fail() { echo "installer test: $*" >&2; exit 1; }
    # The Start menu's and the desktop's shortcuts to the tool and its Start menu folder; wine's
    # desktop is the home folder.
    our_shortcuts() {
      find "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs "$HOME" \( -name '*.lnk' -o -type d \) |
        grep -e '时程播放器使用工具' -e 'Schedule Player Tool' || true
    }
    shortcut_count() { our_shortcuts | grep -c '\.lnk$' || true; }
    wineboot --init >/dev/null 2>&1 || true
    local appdata installed
    appdata=$(winepath -u "$(wine cmd /c 'echo %LOCALAPPDATA%' | tr -d '\r')")
    installed=$appdata/Programs/tavrel

    echo "-- silent install into $installed"
    wine "$setup" /S || fail "the setup program ended with $?"
    wineserver -w
    [ -f "$installed/tavrel.exe" ] && [ -f "$installed/uninstall.exe" ] || fail "nothing installed"
    grep -qF "$UNINSTALL_KEY" "$WINEPREFIX/user.reg" || fail "no uninstall entry"
    local shortcuts
    shortcuts=$(shortcut_count)
    [ "$shortcuts" -eq 3 ] || fail "$shortcuts shortcuts, not 3 (window and manual in the Start menu, desktop)"
    local files
    files=$(find "$installed" -type f | wc -l)
    echo "   $files files, $shortcuts shortcuts, the uninstall entry"

    echo "-- silent install again, over the first"
    wine "$setup" /S || fail "the second install ended with $?"
    wineserver -w
    [ "$(find "$installed" -type f | wc -l)" -eq "$files" ] && [ "$(shortcut_count)" -eq 3 ] ||
      fail "the second install left $(find "$installed" -type f | wc -l) files and $(shortcut_count) shortcuts"
    [ "$(grep -cF "$UNINSTALL_KEY" "$WINEPREFIX/user.reg")" -eq 1 ] || fail "not one uninstall entry after the second install"

    echo "-- the installed tavrel-card.exe --help"
    wine "$installed/tavrel-card.exe" --help >"$scratch/help.txt" || fail "tavrel-card.exe --help ended with $?"
    grep -q 'tavrel-card' "$scratch/help.txt" || fail "tavrel-card.exe --help printed no usage"
    echo "   $(wc -l <"$scratch/help.txt") lines of help"

    echo "-- the installed tavrel.exe on a virtual screen"
    window_opens_under_wine "$installed/tavrel.exe"

    echo "-- silent uninstall"
    mkdir -p "$appdata/tavrel/history/card"
    echo kept >"$appdata/tavrel/history/card/SCH01.DAT"
    wine "$installed/uninstall.exe" /S || fail "the uninstaller ended with $?"
    wineserver -w
    [ ! -e "$installed" ] || fail "left behind: $(find "$installed" | tr '\n' ' ')"
    ! grep -qF "$UNINSTALL_KEY" "$WINEPREFIX/user.reg" || fail "the uninstall entry is still there"
    [ -z "$(our_shortcuts)" ] || fail "shortcuts left behind: $(our_shortcuts)"
    [ -f "$appdata/tavrel/history/card/SCH01.DAT" ] || fail "the card history went with the program"
    echo "   no files, shortcuts or uninstall entry left; the card history kept"
  )
  rm -rf "$scratch"
}

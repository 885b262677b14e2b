# Headers that nearly every file of a target includes and that take seconds to parse (GoogleTest,
# Qt Widgets): compiled once per target rather than once per file. The core and the tools are left
# alone, so their files compile alike with and without Qt and ccache shares them between builds.
option(TAVREL_PRECOMPILED_HEADERS "Precompile the test framework's and Qt's headers once per target" ON)

set(TAVREL_TEST_HEADERS <gtest/gtest.h> <algorithm> <cstdint> <filesystem> <functional> <map>
                        <memory> <optional> <set> <string> <vector>)
set(TAVREL_QT_HEADERS <QApplication> <QCheckBox> <QComboBox> <QCoreApplication> <QDialog> <QLabel>
                      <QLineEdit> <QListWidget> <QPushButton> <QString> <QStringList> <QTableView>
                      <QVBoxLayout> <QWidget>)

# tavrel_precompile_headers(TARGET [TESTS] [QT]): the test framework's headers, Qt's, or both.
function(tavrel_precompile_headers target)
  cmake_parse_arguments(PARSE_ARGV 1 PCH "TESTS;QT" "" "")
  if(NOT TAVREL_PRECOMPILED_HEADERS)
    return()
  endif()
  set(headers)
  if(PCH_TESTS)
    list(APPEND headers ${TAVREL_TEST_HEADERS})
  endif()
  if(PCH_QT)
    list(APPEND headers ${TAVREL_QT_HEADERS})
    if(PCH_TESTS)
      list(APPEND headers <QTest>)
    endif()
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

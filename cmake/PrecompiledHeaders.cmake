# Headers that nearly every file of a Qt target includes and that take seconds to parse (Qt
# Widgets, and GoogleTest in the suites that drive widgets): compiled once per target rather than
# once per file. Only the targets that need Qt take them: the core, the tools and the Qt-free
# suites compile alike with and without Qt, so ccache shares their files between the two builds.
# (A precompiled <string> also makes g++ 12 see out-of-bounds copies in std::string that are not
# there.)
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

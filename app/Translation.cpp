#include "app/Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// Qt's Chinese translation of its own texts: beside the program on Windows (the zip and the
// installer carry it in translations/), where Qt keeps its translations elsewhere (Debian's
// qt6-translations-l10n).
bool LoadQtChinese(QTranslator& translator) {
    const QString name = QStringLiteral("qtbase_zh_CN");
    return translator.load(name, QCoreApplication::applicationDirPath() + QStringLiteral("/translations")) ||
           translator.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}  // namespace

LanguageScope::LanguageScope(Language language) {
    // Qt's own widgets (the calendar's month and weekday names) speak the window's language.
    QLocale::setDefault(language == Language::Chinese ? QLocale(QLocale::Chinese, QLocale::China)
                                                      : QLocale(QLocale::English, QLocale::UnitedStates));
    if (language == Language::Chinese) {
        // Without it Qt's buttons stay English ("OK", "Cancel"); the window still works.
        if (LoadQtChinese(m_qtTranslator))
            m_qtInstalled = QCoreApplication::installTranslator(&m_qtTranslator);
        return;
    }
    // Built into the program by qt_add_translations.
    m_ok = m_translator.load(QStringLiteral(":/i18n/tavrel_en.qm"));
    if (m_ok) m_installed = QCoreApplication::installTranslator(&m_translator);
    m_ok = m_installed;
}

LanguageScope::~LanguageScope() {
    QLocale::setDefault(m_previousLocale);
    if (m_installed) QCoreApplication::removeTranslator(&m_translator);
    if (m_qtInstalled) QCoreApplication::removeTranslator(&m_qtTranslator);
}

#pragma once

#include <QLocale>
#include <QTranslator>

#include "app/Language.h"

// Puts the window's texts into a language for as long as it lives; build it after the
// QApplication and before the window. The window's own texts are Chinese in the sources; in
// Chinese it is Qt's own texts (the buttons of message boxes, the file dialogs) that need
// Qt's Chinese translation.
class LanguageScope {
public:
    explicit LanguageScope(Language language);
    ~LanguageScope();
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

    // False when the language needed a translation and it could not be loaded.
    bool Ok() const { return m_ok; }

    // Whether Qt's own texts are translated too (Chinese: Qt's translation was found).
    bool QtTranslated() const { return m_qtInstalled; }

private:
    QTranslator m_translator;
    QTranslator m_qtTranslator;
    QLocale m_previousLocale;  // the default before, back when the scope ends
    bool m_qtInstalled = false;
    bool m_installed = false;
    bool m_ok = true;
};

/*
 * Names the application, sets its version and the Spanish locale, installs the font substitutions
 * and the default font, and then loads Qt's own Spanish texts. The locale built here is also the
 * one the translation is looked up with.
 */
#include "ui/gui/Arranque.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/Platform.h"
#include "ui/gui/Fuentes.h"

bool preparaAplicacion(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("Brindel"));
    QApplication::setApplicationVersion(versionPrograma());
    const QLocale espanol(QLocale::Spanish, QLocale::Spain);
    QLocale::setDefault(espanol);
    instalaSustitucionesDeFuentes();
    QApplication::setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    // The translator is parented to app so it lives as long as the application. On a failed load
    // it is deleted at once and never installed, and the caller gets false.
    auto* qtbase = new QTranslator(&app);
    if (!qtbase->load(espanol, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qtbase;
        return false;
    }
    app.installTranslator(qtbase);
    return true;
}

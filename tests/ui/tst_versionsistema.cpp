/*
 * Checks that VersionToName turns the listed Windows version numbers into their names and returns
 * any other string unchanged. It also checks that the running system's line is "S.O: " followed by
 * that name.
 */
#include <QtTest>

#include "ui/VersionSistema.h"

// The operating-system line of the about box.
class TstVersionSistema : public QObject {
    Q_OBJECT
private slots:
    void versionToName_data();
    void versionToName();
    void esteSistema();
};

void TstVersionSistema::versionToName_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("nombre");
    const char* const tabla[][2] = {
        {"1.0.0", "Windows 95"},      {"1.1.0", "Windows 98"},     {"1.9.0", "Windows Millenium"},
        {"2.3.0", "Windows NT 3.51"}, {"2.4.0", "Windows NT 4.0"}, {"2.5.0", "Windows 2000"},
        {"2.5.1", "Windows XP"},      {"2.5.3", "Windows 2003"},   {"2.6.0", "Windows Vista"},
        {"2.6.1", "Windows 7"},       {"2.6.2", "Windows 8"},
    };
    for (const auto& fila : tabla) {
        QTest::newRow(fila[0]) << QString::fromLatin1(fila[0]) << QString::fromLatin1(fila[1]);
    }
    // Anything else comes back as it is: the comparison is exact.
    for (const char* otro : {"2.5.2", "2.10.0", "2.6.3", "2.6.1 ", "2.06.1", "", "6.1"}) {
        // The near misses include a gap in the table (2.5.2), the next minor (2.6.3), padding, a
        // leading zero, an empty string and a bare 6.1.
        QTest::newRow(otro) << QString::fromLatin1(otro) << QString::fromLatin1(otro);
    }
}

void TstVersionSistema::versionToName() {
    QFETCH(QString, version);
    QFETCH(QString, nombre);
    QCOMPARE(VersionToName(version), nombre);
}

void TstVersionSistema::esteSistema() {
    // NativeGetVersion must return something on every platform. Outside Windows, the string passes
    // through VersionToName untouched and must read as a name with letters.
    const QString version = NativeGetVersion();
    QVERIFY(!version.isEmpty());
#ifndef Q_OS_WIN
    // Named as it names itself, never as a Windows version.
    QCOMPARE(VersionToName(version), version);
    QVERIFY(!version.contains(QLatin1String("Windows")));
    QVERIFY(version.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))));
#endif
    // lineaSistema is checked against the same native string, so on any platform it is the prefix
    // plus the mapped name.
    QCOMPARE(lineaSistema(), QStringLiteral("S.O: ") + VersionToName(version));
}

QTEST_GUILESS_MAIN(TstVersionSistema)
#include "tst_versionsistema.moc"

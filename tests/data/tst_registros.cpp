/*
 * A placeholder test case whose only check always passes.
 */
#include <QtTest>

#include "TestSupport.h"

class TstRegistros : public QObject {
    Q_OBJECT
private slots:
    void placeholder() { QVERIFY(true); }
};

QTEST_GUILESS_MAIN(TstRegistros)
#include "tst_registros.moc"

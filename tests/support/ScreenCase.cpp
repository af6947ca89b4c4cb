/*
 * Runs the four Qt Test slots that QTest calls by name: initTestCase, init, cleanup and
 * cleanupTestCase. Each one does the frame's part, chosen by CaseSetup through bringUp, and then
 * calls the suite's virtual hook.
 */
#include "ScreenCase.h"

#include "app/base/AppStartup.h"
#include "app/base/Session.h"
#include "app/base/Settings.h"
#include "app/base/Lookup.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTest>

ScreenCase::ScreenCase(CaseSetup setup) : m_setup(std::move(setup)) {}

ScreenCase::~ScreenCase() = default;

void ScreenCase::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Tavo_D"));
    if (m_setup.services)
        StartApplicationServices();
    if (m_setup.noPrinters)
        SetSystemPrinterSource([] { return QStringList(); });
    for (const QString &tool : std::as_const(m_setup.pdfTools))
        QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(),
                 qPrintable(QStringLiteral("%1 is missing (poppler-utils)").arg(tool)));
    // A QVERIFY that fails inside bringUp only returns from bringUp, so this check is what keeps
    // setUpClass from running after a failed bring-up.
    if (m_setup.bring == CaseSetup::ClassSession) {
        bringUp();
        if (QTest::currentTestFailed())
            return;
    }
    setUpClass();
}

void ScreenCase::cleanupTestCase()
{
    // The session and the workstation go before their databases are dropped.
    m_session.reset();
    m_ws.reset();
    TestDb::dropAll();
}

void ScreenCase::init()
{
    // The same name check in cleanup means such a case skips tearDown as well as setUp.
    if (m_setup.noDatabase.contains(QTest::currentTestFunction()))
        return;
    if (m_setup.bring == CaseSetup::Session || m_setup.bring == CaseSetup::Workstation) {
        bringUp();
        if (QTest::currentTestFailed())
            return;
    }
    setUp();
}

void ScreenCase::cleanup()
{
    if (m_setup.noDatabase.contains(QTest::currentTestFunction()))
        return;
    tearDown();
    // A class session outlives each case and is reset only in cleanupTestCase.
    if (m_setup.bring != CaseSetup::ClassSession) {
        m_session.reset();
        m_ws.reset();
    }
}

void ScreenCase::bringUp()
{
    if (m_setup.bring == CaseSetup::Workstation) {
        // In Workstation mode only m_ws is made; place and placeInfo are not used.
        m_ws = std::make_unique<TestWorkstation>();
    } else {
        m_session = std::make_unique<TestSession>(m_setup.place);
        if (m_setup.placeInfo)
            QVERIFY(LoadUpjangInfo());
    }
    if (m_setup.noOperator)
        OperatorEmpNo.clear();
    if (!m_setup.clientIp.isEmpty())
        ClientIP = m_setup.clientIp;
}

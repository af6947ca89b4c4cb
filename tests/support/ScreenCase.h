#pragma once

// The frame of a suite that drives screens: the program named as the launcher names it,
// each case's session brought up as main() brings it up and taken down after the case,
// the class's databases dropped at the end. A suite derives from ScreenCase, says in its
// constructor how its cases start (CaseSetup) and adds what is its own in the hooks.
#include "TestDb.h"

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

struct CaseSetup
{
    // What every case brings up: a session on the place (the usual), the workstation
    // alone (no place, no shared procedures), nothing (the cases bring up their own, in
    // m_session), or one session for the whole class (made once, before setUpClass()).
    enum Bring { Session, Workstation, Nothing, ClassSession };
    Bring bring = Session;
    TestSession::Place place;
    // Once for the class, in this order, before setUpClass(): the application's services
    // as main() starts them, no printer on the machine, the poppler tools a printed report
    // is read back with (a missing one fails the class; it is never skipped).
    bool services = false;
    bool noPrinters = false;
    QStringList pdfTools;
    // After the session comes up, in this order: the place's settings read as the main
    // window reads them, the operator the hand-off named forgotten (each write confirms
    // its own), the workstation's address as the server sees it when given.
    bool placeInfo = false;
    bool noOperator = false;
    QString clientIp;
    // The cases that only call the program's functions: nothing is brought up for them
    // and neither setUp() nor tearDown() runs.
    QSet<QByteArray> noDatabase;
};

class ScreenCase : public QObject
{
    Q_OBJECT

public:
    explicit ScreenCase(CaseSetup setup = {});
    ~ScreenCase() override;

protected:
    // The suite's own: once for the class after the frame's (classFixture, registries);
    // each case after its session is up; each case before its session goes down.
    virtual void setUpClass() {}
    virtual void setUp() {}
    virtual void tearDown() {}

    std::unique_ptr<TestSession> m_session;
    std::unique_ptr<TestWorkstation> m_ws;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

private:
    void bringUp();
    CaseSetup m_setup;
};

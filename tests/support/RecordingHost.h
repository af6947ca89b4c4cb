#pragma once

// Stands in for the main window's program tabs while it lives: a jump's program opens as
// one tab, and the host records which program it was and with what the jump handed it.
#include "app/base/ProgramHost.h"
#include "app/base/Session.h"

#include <QAction>
#include <QStringList>

#include <map>
#include <memory>

class RecordingHost : public TProgramHost
{
public:
    // `separator` joins the values of a program handed two (the settlement's stay and
    // its manage number).
    explicit RecordingHost(QChar separator = u',') : m_separator(separator) { SetProgramHost(this); }
    ~RecordingHost() { SetProgramHost(nullptr); }
    RecordingHost(const RecordingHost &) = delete;
    RecordingHost &operator=(const RecordingHost &) = delete;

    // One entry a program opened: "DAI020:60301", "DCI050:9900097101,1".
    mutable QStringList opened;

    QAction *FindProgramItem(const QString &programId) const override
    {
        auto &a = m_items[programId];
        if (!a) {
            a = std::make_unique<QAction>(programId);
            QObject::connect(a.get(), &QAction::triggered, [this, programId] {
                m_open = programId;
                opened << programId + u':' + handed(programId);
            });
        }
        return a.get();
    }
    int indexOfProgram(const QString &programId) const override { return programId == m_open ? 0 : -1; }
    bool CloseTab(int) override
    {
        m_open.clear();
        return true;
    }
    void pgcTabsChange() override {}

private:
    // What the jump left for the program it opens.
    QString handed(const QString &programId) const
    {
        if (programId == u"DAI010")
            return JumpDAI010Param;
        if (programId == u"DAI020")
            return JumpDAI020Param;
        if (programId == u"DCI010")
            return JumpDCI010Param;
        return JumpDCI050Param1 + m_separator + JumpDCI050Param2;
    }

    QChar m_separator;
    mutable std::map<QString, std::unique_ptr<QAction>> m_items;
    mutable QString m_open;
};

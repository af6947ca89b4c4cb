#pragma once

// What the room-status inquiry suites share: the rows of a result by field name, and a
// main window of one tab that records where a row jumped.
#include "app/base/ProgramHost.h"
#include "app/base/Session.h"
#include "app/forms/InquiryPage.h"

#include <QAction>
#include <QStringList>

#include <map>
#include <memory>

// The values of the shown result by field, joined by "|", one entry per row.
inline QStringList fieldRows(const TInquiryPage &s, const QStringList &fields)
{
    QStringList out;
    const TClientDataSet &ds = s.cdsQuery;
    if (!ds.active())
        return out;
    for (int r = 0; r < ds.recordCount(); ++r) {
        QStringList cells;
        for (const QString &f : fields)
            cells << InquiryRow(ds, r)[f];
        out << cells.join(u'|');
    }
    return out;
}

// A jump opens "its program", which records the program and the jump values.
class JumpRecorder : public TProgramHost
{
public:
    JumpRecorder() { SetProgramHost(this); }
    ~JumpRecorder() { SetProgramHost(nullptr); }
    QAction *FindProgramItem(const QString &programId) const override
    {
        auto &a = m_items[programId];
        if (!a) {
            a = std::make_unique<QAction>();
            QObject::connect(a.get(), &QAction::triggered, [this, programId] {
                m_open = programId;
                jumps << programId + u':'
                             + (programId == QLatin1String("DAI020")   ? JumpDAI020Param
                                : programId == QLatin1String("DAI010") ? JumpDAI010Param
                                                                       : JumpDCI050Param1 + u',' + JumpDCI050Param2);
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

    mutable QStringList jumps;

private:
    mutable std::map<QString, std::unique_ptr<QAction>> m_items;
    mutable QString m_open;
};

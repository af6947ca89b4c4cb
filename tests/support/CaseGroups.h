#pragma once

#include <QByteArray>
#include <QTest>

// What a suite's cases share of what the case before them brought up (a workstation, a
// session, a copy of the database): a case of a group (a name; empty for none) takes over
// what the case before it left when that case was of the same group and passed; any other
// case brings up its own.
class CaseGroups
{
public:
    // At a case's start: whether it takes over what the case before it left.
    bool takesOver(const QByteArray &group) const { return !group.isEmpty() && group == m_kept; }
    // At a case's end: whether what it brought up is kept for the next case (a failed case
    // keeps nothing: it may have left its transaction open).
    bool keeps(const QByteArray &group)
    {
        m_kept = QTest::currentTestFailed() ? QByteArray() : group;
        return !m_kept.isEmpty();
    }
    void clear() { m_kept.clear(); }

private:
    QByteArray m_kept;
};

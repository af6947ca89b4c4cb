/*
 * Checks program ids against a fixed list and keeps two hashes keyed by id: the factory that
 * builds the screen and, for typed registrations, its demangled class name. The typed add goes
 * through the bare add, which drops any earlier class name, and then records the new one. create
 * consults only the factories.
 */
#include "ScreenRegistry.h"

#include <QSet>
#include <QWidget>

#include <cxxabi.h>
#include <cstdlib>

const QStringList &ScreenRegistry::KnownProgramIds()
{
    // Built once on first call; splitting on single spaces yields the ids in their listed order.
    static const QStringList ids =
        QStringLiteral(
            "DAI010 DAI020 DAI030 DAI040 DAI050 DAI060 DBI041 DBS010 DBS020 DBS030 DBS031 DBS032 DBS050 DBS060 DBS061 DBS063 DBS070 DBS080 DBS090 DBS100 DBS110 DBS120 DBS130 DBS140 DBS141 DBS150 DBS151 DBS160 DBS170 DBS190 DBS200 DBS210 DBS220 DBS230 DBS240 DBS241 DXI710 DBS250 DCI010 DCI020 DCI030 DCI050 DCI090 DDS010 DDS020 DDS030 DDS040 DDS050 DDS060 DDS061 DDS070 DDS090 DDS100 DDS110 DDS120 DDS130 DDS131 DDS140 DDS150 DDS160 DDS170 DDS171 DDS180 DDS190 DDS031 DDS032 DEI010 DEI020 DEI030 DES040 DES050 DES051 DES060 DES070 DES080 DES081 DES090 DEI110 DES510 DES520 DES530 DES610 DES620 DES710 DES810 DES820 DES830 DFI010 DFS020 DFS030 DFS040 DFI020 DFI030 DFI040 DFI050 DGI010 DGI020 DGI030 DGI040 DGI050 DGI060 DGS020 DGS030 DGS040 DGS050 DGS060 DGS200 DGS210 DGS220 DHI010 DHI020 DHI030 DHS030 DHS040 DHS050 DII010 DII020 DII030 DIS030 DIS040 DJI010 DJI020 DJS020 DJS030 DXI010 DXI020 DXI030 DXI040 DXI050 DXI060 DXI070 DXI080 DXI090 DXI999 DXI100 DXI200 DXI300 DXI400 DXI700 DXI800 DXI810 STI020 STI030")
            .split(u' ');
    return ids;
}

bool ScreenRegistry::IsKnownProgramId(const QString &programId)
{
    // A set copied from the list once, so each check is a hash lookup instead of a list scan.
    static const QSet<QString> known(KnownProgramIds().cbegin(), KnownProgramIds().cend());
    return known.contains(programId);
}

bool ScreenRegistry::add(const QString &programId, Factory factory)
{
    if (!IsKnownProgramId(programId) || !factory) {
        qWarning("ScreenRegistry: %s is not a program of the factory", qPrintable(programId));
        return false;
    }
    m_factories.insert(programId, std::move(factory));
    // Re-adding an id replaces its factory and drops the old class name, so screenClass is empty
    // until a typed add sets it again.
    m_classes.remove(programId);
    return true;
}

bool ScreenRegistry::add(const QString &programId, Factory factory, const std::type_info &screen)
{
    if (!add(programId, std::move(factory)))
        return false;
    int status = 0;
    char *name = abi::__cxa_demangle(screen.name(), nullptr, nullptr, &status);
    // If demangling fails, status is nonzero and the mangled name is kept.
    m_classes.insert(programId, QString::fromLatin1(status == 0 && name ? name : screen.name()));
    std::free(name);
    return true;
}

QWidget *ScreenRegistry::create(const QString &programId) const
{
    const auto it = m_factories.constFind(programId);
    return it == m_factories.constEnd() ? nullptr : (*it)();
}

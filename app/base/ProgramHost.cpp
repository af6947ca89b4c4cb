/*
 * Holds the one installed host pointer and upper-cases the application name into the project id.
 */
#include "ProgramHost.h"

#include <QCoreApplication>

namespace {
TProgramHost *g_host = nullptr;
}

void SetProgramHost(TProgramHost *host)
{
    g_host = host;
}

TProgramHost *ProgramHost()
{
    return g_host;
}

QString ProjectId()
{
    return QCoreApplication::applicationName().toUpper();
}

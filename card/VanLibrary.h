#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <stdexcept>
#include <memory>

// The card networks' own client libraries, for the two paths that do not go through
// the card-terminal program. On this platform they are interfaces: the installation
// (or a test, with an in-process fake) installs a loader; a library file in the module
// folder without a loader counts as a library that cannot be loaded.

// NICE: one call per send; 1 answer received, -6/-7 sign-pad or signature problem,
// anything else a transmission failure.
class INiceLibrary
{
public:
    virtual ~INiceLibrary() = default;
    virtual int Pos_Send(const QString &host, int port, const QByteArray &request, const QByteArray &signData,
                         QByteArray &answer) = 0;
};

// KSNET internet library: 1 or more answer received, below 1 failure.
class IKsnetLibrary
{
public:
    virtual ~IKsnetLibrary() = default;
    virtual int RequestApproval(const QString &host, int port, int mode, const QByteArray &request,
                                QByteArray &answer) = 0;
};

// A loader tells how loading failed: no library (nullptr) when the file cannot be
// loaded, EVanExportMissing when the library lacks its entry point, any other exception
// when loading raised one.
struct EVanExportMissing : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

void SetNiceLibraryLoader(std::function<std::unique_ptr<INiceLibrary>(const QString &path)> loader);
void SetKsnetLibraryLoader(std::function<std::unique_ptr<IKsnetLibrary>(const QString &path)> loader);
std::unique_ptr<INiceLibrary> LoadNiceLibrary(const QString &path);
std::unique_ptr<IKsnetLibrary> LoadKsnetLibrary(const QString &path);

// One echo to a card network host: 1 answered, -1 not, 0 cannot tell (no echo service,
// not a dotted address). Replaceable for tests.
void SetVanPing(std::function<int(const QString &host)> ping);
int VanPing(const QString &host);

// The kind-2 route switch of the process: true sends through the internet library.
bool UseInternetDll();
void SetUseInternetDll(bool on);

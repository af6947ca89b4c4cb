#include "ZZD000.h"

#include "Dispatch.h"

#include "Cipher.h"
#include "MessageBoxes.h"
#include "Session.h"
#include "platform/Errors.h"
#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>

TfrmZZD000 *frmZZD000 = nullptr;

const QString ServerUnprovenText = QStringLiteral(
    "데이터베이스 서버가 올바른 서버인지 확인할 수 없어 연결하지 않았습니다.\r관리자에게 연락하십시오.");
bool TerminateRequested = false;

void RequestTerminate()
{
    TerminateRequested = true;
    QCoreApplication::exit(0);
}

QString ProgramFolder()
{
    QString dir = qEnvironmentVariable("TAVO_HOME");
    if (dir.isEmpty())
        dir = QCoreApplication::applicationDirPath();
    dir = QDir::cleanPath(dir);
    if (!dir.endsWith(u'/'))
        dir += u'/';
    return dir;
}

TfrmZZD000::TfrmZZD000(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("frmZZD000"));
    frmZZD000 = this;
}

TfrmZZD000::~TfrmZZD000()
{
    DisconnectDB();
    if (frmZZD000 == this)
        frmZZD000 = nullptr;
}

void TfrmZZD000::DataModuleCreate(const QStringList &params)
{
    m_params = params;
    if (dbsDB.connected())
        ShowError(QStringLiteral(
            "프로그램 시작시 이미 DB에 접속되어 있습니다.\r문제가 발생할 수 있으므로 개발자에게 연락하십시오."));
    DisconnectDB();
    AppDir = ProgramFolder();
    ClientIP = GetLocalIP();
    LoginEmpNo = params.value(2);
    LoginUserName = params.value(3);
    if (params.size() == 4) {
        QString password;
        try {
            password = GetDbPassword();
        } catch (const EAppError &e) {
            // an unreadable stored password: say why and leave the connection closed
            ShowError(QStringLiteral("데이터베이스 비밀번호를 읽을 수 없습니다.\r\r에러내용:\r") +
                      e.message());
            return;
        }
        dbsDB.setParams(params.value(0), params.value(1), password);
        // The workstation proves itself to the server by its certificate, kept beside its
        // settings (the site's authority signs it); the stored password opens nothing there.
        dbsDB.setClientCertificate(AppDir + QStringLiteral("Tavo_D.crt"),
                                   AppDir + QStringLiteral("Tavo_D.key"));
        ConnectDB();
    } else {
        ShowError(QStringLiteral(
            "이 프로그램은 단독으로 실행되지 않습니다.\r메인 프로그램(Tavo.exe)으로 실행하십시오."));
        RequestTerminate();
    }
}

void RequireConnection()
{
    Connection &db = frmZZD000->dbsDB;
    // The session of an open transaction was lost: its owner reports that and rolls
    // back; a new session now would run the rest of its work in autocommit.
    if (db.connected() || db.inTransaction())
        return;
    try {
        db.open();
        ForgetOperatorOfEndedSession();
    } catch (const EDatabaseError &e) {
        if (e.outage())
            throw; // told once, by the action, in the clerk's words
        if (e.serverUnproven())
            ShowError(ServerUnprovenText);
        else if (e.sqlState() == QLatin1String("53300"))
            ShowError(QStringLiteral(
                "현재 너무 많은 사용자가 사용 중이므로 연결할 수 없습니다.\r잠시 후 다시 시도하십시오."));
        else
            ShowError(QStringLiteral("데이터베이스와 연결할 수 없습니다.\r\r에러내용:\r") + e.message());
        throw EAbort();
    }
}

bool ConnectDB()
{
    Connection &db = frmZZD000->dbsDB;
    try {
        RequireConnection();
    } catch (const EDatabaseError &) {
        ShowErrorDialog(OutageText(OutageStage::NoSave)); // the client library's text is in the log
        return false;
    } catch (const EAbort &) {
        return false;
    }
    return db.connected();
}

void DisconnectDB()
{
    if (frmZZD000)
        frmZZD000->dbsDB.close();
}

QString DecipherText(const QString &text, quint16 startKey)
{
    return DecipherText(text, startKey, LoadCipherSettings(AppDir + QStringLiteral("DWCipher.ini")));
}

QString GetDbPassword()
{
    // No stored password is a fault of the installation, said so; the account's name
    // is never tried as its password.
    const QString path = AppDir + QStringLiteral("DWUpdate.ini");
    const IniFile ini(path);
    const QString pass = ini.readString(QStringLiteral("PROGRAM"), QStringLiteral("PASS"));
    if (pass.isEmpty())
        throw EAppError(QStringLiteral(
            "DWUpdate.ini에 데이터베이스 비밀번호(PASS)가 없습니다.\r관리자에게 문의하십시오."));
    if (QFileInfo(path).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther))
        qWarning().noquote() << path
                             << "holds the database password and is readable by others; it should be 0600";
    const CipherSettings cipher = LoadCipherSettings(AppDir + QStringLiteral("DWCipher.ini"));
    return DecipherText(pass, cipher.startKey, cipher);
}

QString PickLocalIP(const QList<QHostAddress> &addresses)
{
    QString loopback;
    for (const QHostAddress &a : addresses) {
        if (a.protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        if (!a.isLoopback())
            return a.toString();
        if (loopback.isEmpty())
            loopback = a.toString();
    }
    return loopback;
}

QString GetLocalIP()
{
    // The host name resolves to 127.0.1.1 on a standard Debian machine: the interfaces
    // know the address the network sees.
    QString ip = PickLocalIP(QNetworkInterface::allAddresses());
    if (ip.isEmpty())
        ip = PickLocalIP(QHostInfo::fromName(QHostInfo::localHostName()).addresses());
    return ip;
}

/*
 * Keeps one shared key-card issue state for the process, reads the installation's key-card
 * settings from KeyCard.ini in AppDir, and chooses a room's key path from the building code at the
 * start of its stored number.
 */
#include "KeyCards.h"

#include "app/base/Session.h"
#include "platform/IniFile.h"

#include <QDebug>
#include <QFileInfo>
#include <QStringList>

TKeyCardIssue &KeyCard()
{
    // A function-local static, so there is one instance per process, built on the first call;
    // every caller reads and changes the same object.
    static TKeyCardIssue state;
    return state;
}

QString KeyCardSettingsPath()
{
    return AppDir + QStringLiteral("KeyCard.ini");
}

TKeyCardSettings ReadKeyCardSettings()
{
    const QString path = KeyCardSettingsPath();
    // the codes are the installation's secrets: the file is for the workstation's account
    if (QFileInfo::exists(path) &&
        (QFileInfo(path).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther)))
        qWarning().noquote() << path << "holds the lock codes and is readable by others; it should be 0600";
    const IniFile ini(path);
    TKeyCardSettings s;
    s.rfHost = ini.readString(QStringLiteral("RF"), QStringLiteral("HOST")).trimmed();
    const int port = ini.readInteger(QStringLiteral("RF"), QStringLiteral("PORT"), 3015);
    // A PORT outside 1–65535, such as 70000 or -1, yields 0 rather than the struct's 3015 default;
    // 3015 applies only when the key is absent.
    s.rfPort = port > 0 && port < 65536 ? quint16(port) : 0;
    s.rfInterfaceCode = ini.readString(QStringLiteral("RF"), QStringLiteral("INTERFACE_CODE"));
    s.visionLoginCode = ini.readString(QStringLiteral("VISION"), QStringLiteral("LOGIN_CODE"));
    s.visionEncoder = ini.readString(QStringLiteral("VISION"), QStringLiteral("ENCODER")).trimmed().toLower();
    s.visionSimResult =
        ini.readString(QStringLiteral("VISION"), QStringLiteral("SIM_RESULT")).trimmed().toLower();
    return s;
}

KeyPath KeyPathOfRoom(const QString &storedRoomNo)
{
    static const QStringList rf{"10", "11", "12", "01", "02", "06", "09", "07", "08", "13", "05"};
    // text comparison: "05" and "5" are different buildings
    const QString building = storedRoomNo.left(2);
    // Only the first two characters decide: "1203" gives "12" and the RF lock server, while a
    // one-character "7" stays "7", matches neither test and gets the desktop encoder.
    if (rf.contains(building))
        return KeyPath::RfLockServer;
    if (building == QLatin1String("00"))
        return KeyPath::OtherSystem;
    return KeyPath::DesktopEncoder;
}

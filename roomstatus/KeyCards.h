#pragma once

#include <QString>

// The key-card state of the last issue: the stay double-clicked in the dispatcher, what
// the encoder dialogs report back and the linked reservation chosen for the next card.
// Only the key-card dialogs of this library read and write it.
struct TKeyCardIssue
{
    QString KeyRsvNo, KeyManageNo;
    QString KeyRoomNo; // as stored in DA010MS
    QString KeyGuestName;
    QString KeyCheckInDate, KeyCheckOutDate; // yyyymmdd
    int KeyIssueOk = 0;                      // 1 after an encode by the desktop encoder
    QString KeyReissueReason, KeyCardCount;
    QString KeyLinkedRsvNo, KeyLinkedCheckOutDate;

    // A linked reservation serves one issue attempt only.
    void clearLinked()
    {
        KeyLinkedRsvNo.clear();
        KeyLinkedCheckOutDate.clear();
    }
};
TKeyCardIssue &KeyCard();

// The installation's key-card settings, "KeyCard.ini" in the program folder (never in
// the program): the RF lock server and the code it issued for this installation, and
// the desktop encoder with the lock program's operator login code.
//
//   [RF]      HOST, PORT (3015), INTERFACE_CODE
//   [VISION]  LOGIN_CODE, ENCODER ("simulator": the stand-in of tools and demos;
//             empty: none installed), SIM_RESULT (the stand-in's outcome)
struct TKeyCardSettings
{
    QString rfHost;
    quint16 rfPort = 3015;
    QString rfInterfaceCode;
    QString visionLoginCode;
    QString visionEncoder;
    QString visionSimResult;
};
QString KeyCardSettingsPath();
TKeyCardSettings ReadKeyCardSettings();

// Building codes (the first two characters of a stored room number) served by the RF
// lock server; "00" doors take another key system; the others use the desktop encoder.
enum class KeyPath { RfLockServer, OtherSystem, DesktopEncoder };
KeyPath KeyPathOfRoom(const QString &storedRoomNo);

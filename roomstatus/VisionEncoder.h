#pragma once

#include <QString>
#include <QStringList>

#include <memory>

// The lock vendor's desktop encoding program, seen from the key-card dialog: one
// encode of the rooms, dates, times and card count it is given. The vendor's program
// drives only through its own windows on its own desktop system; this workstation
// client has no such program, so the back-end is chosen by the installation's settings
// (KeyCard.ini [VISION] ENCODER) and the only one built is the stand-in "simulator".
struct TVisionRequest
{
    QString loginCode;
    QStringList rooms;                  // room 1 first, up to five
    QString checkInDate, checkInTime;   // yyyy-mm-dd, hh:nn
    QString checkOutDate, checkOutTime; // yyyy-mm-dd, hh:nn
    QString cardCount;
    bool newIssue = true; // the occupied-room question: "Make new", else "Add guest"
};

// How far the sequence came. Every way but Encoded is a failure with its own text.
enum class VisionOutcome {
    Encoded,
    NotInstalled,        // no program
    CannotStart,         // the program would not start
    StartUnconfirmed,    // started, its windows never came
    LoginMissing,        // no login window to log in at
    MenuMissing,         // the main menu never came after the login
    CheckInMissing,      // the check-in form did not open
    CheckInUncontrolled, // a field or button of the check-in form was not found
    EncodeError,         // the program showed its error dialog
};

class TVisionEncoder
{
public:
    virtual ~TVisionEncoder() = default;
    virtual VisionOutcome encode(const TVisionRequest &request) = 0;
};

// The back-end the installation names; nullptr when none is installed.
std::unique_ptr<TVisionEncoder> InstalledVisionEncoder();

// The stand-in: answers as SIM_RESULT says ("" or "ok" encodes; "error", "nologin",
// "nomenu", "nocheckin", "uncontrolled", "nostart") and writes each encode it accepted
// as one line into VisionSim.log in the program folder, as the vendor's program keeps
// its own journal.
class TVisionSimulator : public TVisionEncoder
{
public:
    explicit TVisionSimulator(QString result) : m_result(std::move(result)) {}
    VisionOutcome encode(const TVisionRequest &request) override;

private:
    QString m_result;
};

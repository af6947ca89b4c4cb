/*
 * Picks the key-card encoder back-end from the installation's key-card settings and implements the
 * simulator. The simulator checks its configured result word in a fixed order and returns the
 * matching failure outcome. Otherwise it appends one line for the request to a journal file and
 * reports Encoded.
 */
#include "VisionEncoder.h"

#include "KeyCards.h"

#include "app/base/Session.h"

#include <QFile>

std::unique_ptr<TVisionEncoder> InstalledVisionEncoder()
{
    const TKeyCardSettings settings = ReadKeyCardSettings();
    // Only "simulator" builds a back-end; any other setting value, empty included, returns
    // nullptr.
    if (settings.visionEncoder == QLatin1String("simulator"))
        return std::make_unique<TVisionSimulator>(settings.visionSimResult);
    return nullptr;
}

VisionOutcome TVisionSimulator::encode(const TVisionRequest &request)
{
    if (m_result == QLatin1String("nostart"))
        return VisionOutcome::StartUnconfirmed;
    // Because of the check order, "nostart" wins even over an empty login code. Past it, an empty
    // login code always fails as LoginMissing.
    if (m_result == QLatin1String("nologin") || request.loginCode.isEmpty())
        return VisionOutcome::LoginMissing;
    if (m_result == QLatin1String("nomenu"))
        return VisionOutcome::MenuMissing;
    if (m_result == QLatin1String("nocheckin"))
        return VisionOutcome::CheckInMissing;
    if (m_result == QLatin1String("uncontrolled"))
        return VisionOutcome::CheckInUncontrolled;
    if (m_result == QLatin1String("error"))
        return VisionOutcome::EncodeError;
    // Any other result word, such as "" or "ok", reaches the journal. A journal that cannot be
    // opened for append reports CheckInUncontrolled.
    QFile journal(AppDir + QStringLiteral("VisionSim.log"));
    if (!journal.open(QIODevice::Append | QIODevice::Text))
        return VisionOutcome::CheckInUncontrolled;
    // the login code is the operator's secret: never journalled
    const QStringList line{request.rooms.join(u','),
                           request.checkInDate,
                           request.checkInTime,
                           request.checkOutDate,
                           request.checkOutTime,
                           request.cardCount,
                           request.newIssue ? QStringLiteral("Make new") : QStringLiteral("Add guest")};
    // Fields are joined by '|' and rooms by ','. For example, rooms 101 and 102 start the line
    // with "101,102|".
    journal.write(line.join(u'|').toUtf8() + '\n');
    return VisionOutcome::Encoded;
}

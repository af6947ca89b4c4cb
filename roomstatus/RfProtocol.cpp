/*
 * Builds and reads the RF lock server's fixed-size binary messages. newMessage sizes a zero-filled
 * buffer from messageSize and writes the header, and the per-type builders then place their fields
 * at fixed offsets with putText and putU32; encodeRecord prepares the record the encode and return
 * builders carry. On the reading side FrameReader cuts the connection's bytes into whole messages
 * with isHeader, and parseReply takes the result fields out of each by its type.
 */
#include "RfProtocol.h"

#include "platform/TextCodec.h"

#include <QtEndian>

#include <cstring>

namespace RfLock {

int messageSize(quint32 type)
{
    // A type not listed measures 18, the header alone, so isHeader wants a body size of 0 for it
    // and parseReply refuses it.
    switch (type) {
    case Register:
        return 62;
    case Unregister:
        return 22;
    case ReturnKeycodeOld:
    case ReturnKeycode:
        return 577;
    case Encode:
        return 583;
    case VerifyKeycode:
        return 844;
    default:
        return kHeaderSize;
    }
}

void putU32(QByteArray &msg, int offset, quint32 value)
{
    qToLittleEndian(value, msg.data() + offset);
}

quint32 u32At(const QByteArray &msg, int offset)
{
    return qFromLittleEndian<quint32>(msg.constData() + offset);
}

quint16 u16At(const QByteArray &msg, int offset)
{
    return qFromLittleEndian<quint16>(msg.constData() + offset);
}

void putText(QByteArray &msg, int offset, int width, const QByteArray &text)
{
    // Keeping width - 1 bytes leaves room for the NUL: a 12-byte id in its 10-byte field keeps 9
    // bytes and the NUL lands at offset + 9; the rest of the field keeps newMessage's zeros.
    const QByteArray cut = text.left(width - 1);
    std::memcpy(msg.data() + offset, cut.constData(), size_t(cut.size()));
    msg[offset + cut.size()] = '\0';
}

QByteArray textAt(const QByteArray &msg, int offset, int width)
{
    // mid stops at the message's end, and a field without a NUL comes back whole.
    const QByteArray field = msg.mid(offset, width);
    const int end = int(field.indexOf('\0'));
    return end < 0 ? field : field.left(end);
}

QByteArray newMessage(quint32 type)
{
    const int size = messageSize(type);
    QByteArray msg(size, '\0');
    putU32(msg, 0, kMark1);
    putU32(msg, 4, kMark2);
    // Header layout: marks at 0 and 4, the 16-bit version at 8, type at 10, body size at 14; for
    // Register, 62 - 18 gives 44.
    qToLittleEndian(kVersion, msg.data() + 8);
    putU32(msg, 10, type);
    putU32(msg, 14, quint32(size - kHeaderSize));
    return msg;
}

namespace {

void putUser(QByteArray &msg, int offset, const SystemUser &user)
{
    // The user takes 42 bytes, 10 + 16 + 16, and ends exactly at each message's size: 541 + 42 =
    // 583 for Encode, 535 + 42 = 577 for ReturnKeycode, 802 + 42 = 844 for VerifyKeycode.
    putText(msg, offset, 10, user.id);
    putText(msg, offset + 10, 16, user.firstName);
    putText(msg, offset + 26, 16, user.lastName);
}

} // namespace

QByteArray registerMessage(const QByteArray &interfaceCode, const QByteArray &appName)
{
    QByteArray msg = newMessage(Register);
    putText(msg, 18, 20, interfaceCode);
    putText(msg, 38, 20, appName);
    putU32(msg, 58, 0);
    return msg;
}

QByteArray unregisterMessage()
{
    return newMessage(Unregister);
}

QByteArray encodeMessage(char command, const QByteArray &record, const QByteArray &encoderNo,
                         const SystemUser &user)
{
    QByteArray msg = newMessage(Encode);
    // The command byte at 18, then the 512-byte record field over 19..530, so the next fields
    // begin at 531.
    msg[18] = command;
    putText(msg, 19, kRecordSize, record);
    putText(msg, 531, 3, encoderNo.left(2));
    putText(msg, 534, 3, "00");
    putU32(msg, 537, 0);
    putUser(msg, 541, user);
    return msg;
}

QByteArray returnKeycodeMessage(char command, const QByteArray &record, const SystemUser &user)
{
    QByteArray msg = newMessage(ReturnKeycode);
    msg[18] = command;
    putText(msg, 19, kRecordSize, record);
    putU32(msg, 531, 0);
    putUser(msg, 535, user);
    return msg;
}

QByteArray verifyKeycodeMessage(const QByteArray &keycode, const SystemUser &user)
{
    QByteArray msg = newMessage(VerifyKeycode);
    // Bytes 18 and 19 stay zero in the request; the keycode field runs 20..285, and a verify
    // reply's data starts at 286.
    putText(msg, 20, kKeycodeSize, keycode);
    putU32(msg, 798, 0);
    putUser(msg, 802, user);
    return msg;
}

QByteArray encodeRecord(const EncodeFields &f, QString *error)
{
    auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return QByteArray();
    };
    if (f.room.isEmpty() || !f.room.at(0).isDigit())
        return fail(QStringLiteral("객실번호를  정확히 입력 하십시오."));
    QByteArray out;
    auto field = [&out](char tag, const QString &value) {
        out += '\x1e';
        out += tag;
        out += ToCp949(value);
    };
    // "0305" goes out as "305"; only one leading zero is dropped.
    field('R', f.room.startsWith(u'0') ? f.room.mid(1) : f.room);
    field('T', f.userType);
    if (!f.guestName.isEmpty())
        field('F', f.guestName);
    if (!f.nField.isEmpty())
        field('N', f.nField);
    field('P', QStringLiteral("90"));
    field('C', f.cards);
    if (!f.userGroup.isEmpty())
        field('U', f.userGroup);
    if (!f.start.isEmpty())
        field('D', f.start);
    if (!f.end.isEmpty())
        field('O', f.end);
    // never cut: a record cut short would encode another stay's card
    if (out.size() > kRecordSize - 1)
        return fail(QStringLiteral("발급 자료가 너무 깁니다."));
    // The record carries no NUL of its own; putText adds it, and the 511-byte limit means that NUL
    // never cuts the record.
    return out;
}

bool parseReply(const QByteArray &msg, Reply &reply)
{
    if (msg.size() < kHeaderSize)
        return false;
    // The reply is reset first, so on a later false it holds only the type read here.
    reply = Reply();
    reply.type = u32At(msg, 10);
    // The length must be the type's own; a header-only message is refused even when its type is
    // unlisted.
    if (msg.size() != messageSize(reply.type) || msg.size() == kHeaderSize)
        return false;
    switch (reply.type) {
    case Register:
        reply.result = qint32(u32At(msg, 58));
        return true;
    case Unregister:
        reply.result = qint32(u32At(msg, 18));
        return true;
    case ReturnKeycodeOld:
    case Encode:
    case ReturnKeycode:
        reply.resultChar = msg.mid(18, 1);
        reply.data = textAt(msg, 19, kRecordSize);
        return true;
    case VerifyKeycode:
        reply.resultChar = msg.mid(18, 1);
        reply.resultChar2 = msg.mid(19, 1);
        reply.data = textAt(msg, 286, kRecordSize);
        return true;
    default:
        return false;
    }
}

bool isHeader(const QByteArray &bytes)
{
    if (bytes.size() < kHeaderSize)
        return false;
    // The size field must match the type: an Encode header must say 565, that is 583 - 18.
    return u32At(bytes, 0) == kMark1 && u32At(bytes, 4) == kMark2 && u16At(bytes, 8) == kVersion &&
           u32At(bytes, 14) == quint32(messageSize(u32At(bytes, 10)) - kHeaderSize);
}

FrameReader::Next FrameReader::next(QByteArray &message)
{
    static const QByteArray marks = [] {
        QByteArray m(8, '\0');
        putU32(m, 0, kMark1);
        putU32(m, 4, kMark2);
        return m;
    }();
    for (;;) {
        if (m_buffer.size() < kHeaderSize)
            return Next::NeedMore;
        if (isHeader(m_buffer)) {
            const int whole = messageSize(u32At(m_buffer, 10));
            if (m_buffer.size() < whole)
                return Next::NeedMore;
            message = m_buffer.left(whole);
            m_buffer.remove(0, whole);
            m_skipping = false;
            return Next::Message;
        }
        // Broken is reported once per bad stretch: m_skipping stays set across NeedMore returns
        // and is cleared only when a whole message is taken.
        const bool first = !m_skipping;
        m_skipping = true;
        // Searching from 1 keeps the bad start itself from being found again.
        const qsizetype at = m_buffer.indexOf(marks, 1);
        // no marks further on: keep only what may be their first bytes
        m_buffer.remove(0, at < 0 ? m_buffer.size() - (marks.size() - 1) : at);
        if (first)
            return Next::Broken;
    }
}

} // namespace RfLock

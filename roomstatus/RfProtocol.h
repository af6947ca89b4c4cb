#pragma once

#include <QByteArray>
#include <QString>

// The RF lock server's messages: an 18-byte little-endian header (two marks, version 1,
// type, size of the rest) and a fixed body per type, zero-filled, texts NUL-terminated
// in their fixed width. Replies carry the request's layout.
namespace RfLock {

constexpr int kHeaderSize = 18;
constexpr quint32 kMark1 = 0x55555555u;
constexpr quint32 kMark2 = 0xAAAAAAAAu;
constexpr quint16 kVersion = 1;
constexpr int kRecordSize = 512; // the encode data record, NUL included
constexpr int kKeycodeSize = 266;
constexpr int kLargestMessage = 844;

enum Type : quint32 {
    Register = 1,
    Unregister = 2,
    ReturnKeycodeOld = 3,
    Encode = 4,
    ReturnKeycode = 5,
    VerifyKeycode = 12,
};

// Whole size of a message of the type, header included (18 for a type without body).
int messageSize(quint32 type);

// Little-endian fields at a byte offset.
void putU32(QByteArray &msg, int offset, quint32 value);
quint32 u32At(const QByteArray &msg, int offset);
quint16 u16At(const QByteArray &msg, int offset);
// Bytes of a text into a field of `width`, always NUL-terminated (the caller has
// checked the length; a longer text is cut to width - 1).
void putText(QByteArray &msg, int offset, int width, const QByteArray &text);
// The bytes of a field up to its first NUL.
QByteArray textAt(const QByteArray &msg, int offset, int width);

// A zero-filled message of the type with its header written.
QByteArray newMessage(quint32 type);

// The system user the encode, return and verify messages carry (empty by default).
struct SystemUser
{
    QByteArray id;        // at most 9 bytes
    QByteArray firstName; // at most 15
    QByteArray lastName;  // at most 15
};

QByteArray registerMessage(const QByteArray &interfaceCode, const QByteArray &appName);
QByteArray unregisterMessage();
QByteArray encodeMessage(char command, const QByteArray &record, const QByteArray &encoderNo,
                         const SystemUser &user = {});
QByteArray returnKeycodeMessage(char command, const QByteArray &record, const SystemUser &user = {});
QByteArray verifyKeycodeMessage(const QByteArray &keycode, const SystemUser &user = {});

// The fields of an encode data record, in their order on the wire.
struct EncodeFields
{
    QString room;      // as stored: a leading "0" is dropped on the wire
    QString userType;  // "GUEST"
    QString guestName; // left out when empty
    QString nField;    // left out when empty
    QString cards;
    QString userGroup; // left out when empty
    QString start;     // yyyymmddhhnn, left out when empty
    QString end;       // yyyymmddhhnn, left out when empty
};
// The record as the server reads it (code page 949), each field the separator 0x1E, its
// tag and its value. Empty with `error` set when the room does not begin with a digit
// or the record does not fit its 511 bytes.
QByteArray encodeRecord(const EncodeFields &fields, QString *error = nullptr);

// What the client reads of a reply.
struct Reply
{
    quint32 type = 0;
    qint32 result = 0;      // register and unregister
    QByteArray resultChar;  // encode and return: one character; verify: the first
    QByteArray resultChar2; // verify: the second
    QByteArray data;        // encode and return: 512 bytes at 19; verify: at 286
};
// Reads a whole message of a known type; false for a type the client does not handle.
bool parseReply(const QByteArray &msg, Reply &reply);

// The start of a message as this client reads it: both marks, version 1 and the size of
// the rest that its type has (18 in all for a type without body).
bool isHeader(const QByteArray &bytes);

// Cuts the byte stream of the connection into messages by their headers' sizes: a
// message split over reads waits for its rest, several in one read come out one by one.
// Bytes that do not start a message are skipped up to the next pair of marks, so one bad
// frame costs only itself and never the reply behind it.
class FrameReader
{
public:
    void feed(const QByteArray &bytes) { m_buffer += bytes; }
    enum class Next { Message, NeedMore, Broken };
    // Broken: once for each stretch of bytes that is no message (wrong marks or version, a
    // size its type does not have); the reader has skipped to the next marks or keeps
    // only what may be their beginning, and goes on from there.
    Next next(QByteArray &message);
    int pending() const { return int(m_buffer.size()); }
    void clear()
    {
        m_buffer.clear();
        m_skipping = false;
    }

private:
    QByteArray m_buffer;
    bool m_skipping = false;
};

} // namespace RfLock

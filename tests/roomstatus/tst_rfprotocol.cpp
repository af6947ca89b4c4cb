// The RF lock server's messages byte by byte, the encode data record, and the framing
// of the byte stream (split and coalesced messages).
#include "roomstatus/RfProtocol.h"

#include <QTest>

using namespace RfLock;

namespace {

// Renders count bytes from offset as lowercase hex pairs separated by spaces, e.g. "55 55 55 55",
// so byte layouts compare as readable text.
QByteArray hex(const QByteArray &bytes, int offset, int count)
{
    return bytes.mid(offset, count).toHex(' ');
}

// Builds an encode data record by putting the byte 0x1e before each field: {"R512"} gives 0x1e
// followed by R512, and an empty list gives an empty record.
QByteArray recordOf(const QList<QByteArray> &fields)
{
    QByteArray out;
    for (const QByteArray &f : fields)
        out += '\x1e' + f;
    return out;
}

} // namespace

class TestRfProtocol : public QObject
{
    Q_OBJECT

private slots:
    // One row per message type, with its full length and its little-endian size field. The field
    // is the length less the 18-byte header: 62 - 18 = 44 = 0x2c and 583 - 18 = 565 = 0x235. Type
    // 7 has no body, so its field is zero.
    void headerOfEveryType_data()
    {
        QTest::addColumn<quint32>("type");
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArray>("sizeField");
        QTest::newRow("register") << quint32(1) << 62 << QByteArray("2c 00 00 00");
        QTest::newRow("unregister") << quint32(2) << 22 << QByteArray("04 00 00 00");
        QTest::newRow("return 3") << quint32(3) << 577 << QByteArray("2f 02 00 00");
        QTest::newRow("encode") << quint32(4) << 583 << QByteArray("35 02 00 00");
        QTest::newRow("return 5") << quint32(5) << 577 << QByteArray("2f 02 00 00");
        QTest::newRow("verify") << quint32(12) << 844 << QByteArray("3a 03 00 00");
        QTest::newRow("other") << quint32(7) << 18 << QByteArray("00 00 00 00");
    }
    void headerOfEveryType()
    {
        QFETCH(quint32, type);
        QFETCH(int, size);
        QFETCH(QByteArray, sizeField);
        // Every header is four 0x55 bytes, four 0xaa bytes, a two-byte version 1, the type as a
        // 32-bit value at 10 and the body size at 14. Everything from offset 18 is zero.
        const QByteArray msg = newMessage(type);
        QCOMPARE(msg.size(), size);
        QCOMPARE(hex(msg, 0, 4), QByteArray("55 55 55 55"));
        QCOMPARE(hex(msg, 4, 4), QByteArray("aa aa aa aa"));
        QCOMPARE(hex(msg, 8, 2), QByteArray("01 00"));
        QCOMPARE(u32At(msg, 10), type);
        QCOMPARE(hex(msg, 14, 4), sizeField);
        QCOMPARE(msg.mid(18), QByteArray(size - 18, '\0')); // zero-filled body
    }

    void registerAndUnregister()
    {
        // The register body holds two 20-byte text fields, the code at 18 and the program name at
        // 38, then a 32-bit result at 58; 58 + 4 = 62 is the whole message.
        const QByteArray reg = registerMessage("IFC-0001", "Test_Program");
        QCOMPARE(reg.size(), 62);
        QCOMPARE(reg.mid(18, 20), QByteArray("IFC-0001") + QByteArray(12, '\0'));
        QCOMPARE(reg.mid(38, 20), QByteArray("Test_Program") + QByteArray(8, '\0'));
        QCOMPARE(u32At(reg, 58), 0u);
        // a code longer than its field keeps its terminating NUL
        const QByteArray longCode = registerMessage(QByteArray(25, 'X'), "A");
        // Twenty-five X's are cut to 19 so that the 20th byte stays NUL, and the name field at 38
        // is untouched.
        QCOMPARE(longCode.mid(18, 20), QByteArray(19, 'X') + '\0');
        QCOMPARE(longCode.at(38), 'A');

        // Unregister carries only a 32-bit result at 18.
        const QByteArray unreg = unregisterMessage();
        QCOMPARE(unreg.size(), 22);
        QCOMPARE(u32At(unreg, 18), 0u);
    }

    void encodeLayout()
    {
        // The encode layout is the result character at 18, then the record from 19, NUL-terminated
        // within the area up to 531. A three-byte encoder number follows, then a three-byte field
        // written as "00" and a 32-bit value at 537. Last come ID (10 bytes), first name (16) and
        // last name (16), ending at 583.
        const QByteArray record = recordOf({"R1201", "TGUEST"});
        const QByteArray msg = encodeMessage('H', record, "07", {"ID9", "FIRST", "LAST"});
        QCOMPARE(msg.size(), 583);
        QCOMPARE(msg.at(18), 'H');
        QCOMPARE(msg.mid(19, record.size() + 1), record + '\0');
        QCOMPARE(msg.mid(531, 3), QByteArray("07\0", 3));
        QCOMPARE(msg.mid(534, 3), QByteArray("00\0", 3));
        QCOMPARE(u32At(msg, 537), 0u);
        QCOMPARE(msg.mid(541, 4), QByteArray("ID9\0", 4));
        QCOMPARE(msg.mid(551, 6), QByteArray("FIRST\0", 6));
        QCOMPARE(msg.mid(567, 5), QByteArray("LAST\0", 5));
        // the encoder number takes two characters at most
        QCOMPARE(encodeMessage('I', record, "123").mid(531, 3), QByteArray("12\0", 3));
    }

    void returnAndVerifyLayout()
    {
        // Return keycode (type 5) has the 32-bit value at 531 and lacks the two three-byte fields.
        // ID, first and last name therefore sit six bytes earlier, at 535, 545 and 561, ending at
        // 577.
        const QByteArray record = recordOf({"R512"});
        const QByteArray ret = returnKeycodeMessage('I', record, {"U1", "F", "L"});
        QCOMPARE(ret.size(), 577);
        QCOMPARE(u32At(ret, 10), 5u);
        QCOMPARE(ret.at(18), 'I');
        QCOMPARE(ret.mid(19, record.size()), record);
        QCOMPARE(u32At(ret, 531), 0u);
        QCOMPARE(ret.mid(535, 3), QByteArray("U1\0", 3));
        QCOMPARE(ret.mid(545, 2), QByteArray("F\0", 2));
        QCOMPARE(ret.mid(561, 2), QByteArray("L\0", 2));

        // Verify (type 12) has two result characters at 18 and 19 and the keycode NUL-terminated
        // from 20. A 32-bit value sits at 798, followed by the same 10/16/16-byte name fields,
        // ending at 844.
        const QByteArray verify = verifyKeycodeMessage("KEYCODE", {"U2", "FN", "LN"});
        QCOMPARE(verify.size(), 844);
        QCOMPARE(verify.mid(18, 2), QByteArray(2, '\0'));
        QCOMPARE(verify.mid(20, 8), QByteArray("KEYCODE\0", 8));
        QCOMPARE(u32At(verify, 798), 0u);
        QCOMPARE(verify.mid(802, 3), QByteArray("U2\0", 3));
        QCOMPARE(verify.mid(812, 3), QByteArray("FN\0", 3));
        QCOMPARE(verify.mid(828, 3), QByteArray("LN\0", 3));
    }

    void repliesRead()
    {
        QByteArray reg = registerMessage("X", "Y");
        // The result is read back signed: quint32(-3) written at 58 parses as -3.
        putU32(reg, 58, quint32(-3));
        Reply r;
        QVERIFY(parseReply(reg, r));
        QCOMPARE(r.result, -3);

        // In an encode reply the character at 18 becomes resultChar, and the record from 19 comes
        // back as data without its NUL padding.
        QByteArray enc = encodeMessage('I', recordOf({"R1201"}), "01");
        enc[18] = '5';
        QVERIFY(parseReply(enc, r));
        QCOMPARE(r.type, 4u);
        QCOMPARE(r.resultChar, QByteArray("5"));
        QCOMPARE(r.data, recordOf({"R1201"}));

        // A verify reply gives two result characters and the data from the 512-byte area at 286,
        // which ends where the 32-bit value at 798 begins.
        QByteArray ver = verifyKeycodeMessage("K");
        ver[18] = '1';
        ver[19] = '2';
        putText(ver, 286, 512, "DATA");
        QVERIFY(parseReply(ver, r));
        QCOMPARE(r.resultChar + r.resultChar2, QByteArray("12"));
        QCOMPARE(r.data, QByteArray("DATA"));

        QVERIFY(!parseReply(newMessage(7), r)); // a type the client does not know
    }

    // Each row runs the same EncodeFields through encodeRecord. R prefixes the room, T the second
    // field and F the guest name; C, U, D and O prefix the later fields. An empty guest name drops
    // the F field altogether.
    void encodeRecordFields_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("guest");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("the example") << "1201"
                                     << "N"
                                     << recordOf({"R1201", "TGUEST", "FN", "P90", "C1", "UGUEST",
                                                  "D202401011520", "O202401031200"});
        QTest::newRow("leading zero dropped")
            << "0512"
            << "N"
            << recordOf({"R512", "TGUEST", "FN", "P90", "C1", "UGUEST", "D202401011520", "O202401031200"});
        QTest::newRow("no guest name")
            << "1201"
            << "" << recordOf({"R1201", "TGUEST", "P90", "C1", "UGUEST", "D202401011520", "O202401031200"});
        // The guest name is written in CP949, so one Hangul syllable becomes two bytes after F.
        QTest::newRow("hangul name in cp949") << "1201" << QStringLiteral("홍")
                                              << recordOf({"R1201", "TGUEST", QByteArray("F\xc8\xab"), "P90",
                                                           "C1", "UGUEST", "D202401011520", "O202401031200"});
    }
    void encodeRecordFields()
    {
        QFETCH(QString, room);
        QFETCH(QString, guest);
        QFETCH(QByteArray, expected);
        EncodeFields f{room, "GUEST", guest, {}, "1", "GUEST", "202401011520", "202401031200"};
        QCOMPARE(encodeRecord(f), expected);
    }

    void encodeRecordRefusals()
    {
        // A room number containing a letter gives an empty record and sets one error text. With a
        // valid room, a 600-character guest name makes the record too long and gives the other.
        QString error;
        EncodeFields f{"A101", "GUEST", {}, {}, "1", "GUEST", {}, {}};
        QVERIFY(encodeRecord(f, &error).isEmpty());
        QCOMPARE(error, QStringLiteral("객실번호를  정확히 입력 하십시오."));
        f.room = "1201";
        f.guestName = QString(600, u'x');
        QVERIFY(encodeRecord(f, &error).isEmpty());
        QCOMPARE(error, QStringLiteral("발급 자료가 너무 깁니다."));
    }

    void framingSplitAndCoalesced()
    {
        QByteArray reg = registerMessage("X", "Y");
        QByteArray enc = encodeMessage('I', recordOf({"R1201"}), "01");
        enc[18] = '0';
        FrameReader reader;
        QByteArray msg;
        // byte by byte: nothing until the last byte of the message
        for (int i = 0; i < reg.size() - 1; ++i) {
            reader.feed(reg.mid(i, 1));
            QCOMPARE(reader.next(msg), FrameReader::Next::NeedMore);
        }
        // Only the final byte completes the 62-byte register message, and the message returned
        // matches byte for byte what was fed.
        reader.feed(reg.right(1));
        QCOMPARE(reader.next(msg), FrameReader::Next::Message);
        QCOMPARE(msg, reg);
        // two messages and the start of a third in one read
        reader.feed(reg + enc + enc.left(10));
        // Messages come out one per next() call, in stream order. The first ten bytes of the third
        // stay buffered until the rest arrives, after which nothing is pending.
        QCOMPARE(reader.next(msg), FrameReader::Next::Message);
        QCOMPARE(msg, reg);
        QCOMPARE(reader.next(msg), FrameReader::Next::Message);
        QCOMPARE(msg, enc);
        QCOMPARE(reader.next(msg), FrameReader::Next::NeedMore);
        reader.feed(enc.mid(10));
        QCOMPARE(reader.next(msg), FrameReader::Next::Message);
        QCOMPARE(msg, enc);
        QCOMPARE(reader.pending(), 0);
    }

    void framingBrokenStream()
    {
        FrameReader reader;
        QByteArray msg;
        QByteArray bad = newMessage(1);
        // Breaking the first mark byte makes the reader report Broken for the frame.
        bad[0] = 'X';
        reader.feed(bad);
        QCOMPARE(reader.next(msg), FrameReader::Next::Broken);
        // no marks further on: only what may be their first bytes is kept
        QCOMPARE(reader.pending(), 7);
        // Seven bytes are expected to be kept, one short of the eight mark bytes, so that a mark
        // split across reads could still be found. With no more input, next() only asks for more.
        QCOMPARE(reader.next(msg), FrameReader::Next::NeedMore);
        // a size no message has
        reader.clear();
        // An encode header whose size field claims 100000 bytes is refused at once rather than
        // waited for.
        QByteArray huge = newMessage(4);
        putU32(huge, 14, 100000);
        reader.feed(huge);
        QCOMPARE(reader.next(msg), FrameReader::Next::Broken);
        // a stream of nothing but junk never grows the buffer
        reader.clear();
        // Each round feeds kLargestMessage bytes of 0x55. These repeat the first mark byte but
        // never form the whole mark, and draining must leave less than a header buffered every
        // time.
        for (int i = 0; i < 1000; ++i) {
            reader.feed(QByteArray(kLargestMessage, char(0x55)));
            while (reader.next(msg) != FrameReader::Next::NeedMore) {
            }
            QVERIFY(reader.pending() < kHeaderSize);
        }
    }

    // One bad stretch is reported once and costs only itself: the reply behind it comes
    // out whole, fed at once or in pieces that cut the bad frame and the reply.
    void framingResynchronises_data()
    {
        QTest::addColumn<QByteArray>("noise");
        // The rows are four kinds of bad stretch. The first is a header with an impossible size
        // followed by 1000 zeros. The second is four mark bytes, junk and two bytes of the second
        // mark. The third is an encode message with version byte 2, and the fourth a type 7 header
        // claiming the verify body size, 844 - 18 = 826.
        QByteArray oversized = newMessage(Encode);
        putU32(oversized, 14, 100000);
        QTest::newRow("oversized frame") << oversized.left(kHeaderSize) + QByteArray(1000, '\0');
        QTest::newRow("junk with half a mark") << QByteArray("\x55\x55\x55\x55junk\xaa\xaa", 10);
        QByteArray version = encodeMessage('0', "\x1eR1201", "01");
        version[8] = 2;
        QTest::newRow("version 2") << version;
        QByteArray wrongSize = newMessage(7);
        putU32(wrongSize, 14, 826); // a body its type does not have: never waits for it
        QTest::newRow("size of another type") << wrongSize;
    }
    void framingResynchronises()
    {
        QFETCH(QByteArray, noise);
        QByteArray enc = encodeMessage('I', "\x1eR1201\x1eTGUEST", "01");
        enc[18] = '0';
        const QByteArray stream = noise + enc;
        // The whole stream and pieces of 1, 7 and 400 bytes cut the noise and the reply at
        // different places. Each must still yield exactly one Broken, the reply intact and an
        // empty buffer.
        for (const int piece : {int(stream.size()), 1, 7, 400}) {
            FrameReader reader;
            QList<QByteArray> got;
            int broken = 0;
            for (int at = 0; at < stream.size(); at += piece) {
                reader.feed(stream.mid(at, piece));
                QByteArray msg;
                // Drains every ready result after each feed, counting Broken and keeping messages,
                // until the reader needs more bytes.
                for (FrameReader::Next n; (n = reader.next(msg)) != FrameReader::Next::NeedMore;) {
                    if (n == FrameReader::Next::Broken)
                        ++broken;
                    else
                        got << msg;
                }
            }
            QCOMPARE(broken, 1);
            QCOMPARE(got, QList<QByteArray>{enc});
            QCOMPARE(reader.pending(), 0);
        }
    }

    void headerChecks()
    {
        // isHeader accepts known types and also type 7, which has no body. It rejects version 0, a
        // size field that differs from the type's body size (45 against register's 44) and input
        // shorter than 18 bytes.
        QVERIFY(isHeader(newMessage(Encode)));
        QVERIFY(isHeader(newMessage(7)));
        QByteArray h = newMessage(Register);
        h[8] = 0;
        QVERIFY(!isHeader(h)); // the version is 1
        h = newMessage(Register);
        putU32(h, 14, 45);
        QVERIFY(!isHeader(h));
        QVERIFY(!isHeader(newMessage(Register).left(17)));
    }
};

QTEST_GUILESS_MAIN(TestRfProtocol)
#include "tst_rfprotocol.moc"

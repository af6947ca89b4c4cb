/*
 * Lays out the room-assignment list's columns on a portrait page from a table of title, field,
 * width and alignment, placed left to right.
 */
#include "DBP140.h"

TfrmDBP140::TfrmDBP140(QObject *parent) : TfrmDZP002(QStringLiteral("frmDBP140"), parent)
{
    qrlTitle->setCaption(QStringLiteral("Room Assign 현황"));
    SetOrientation(QPageLayout::Portrait); // A4 portrait: eleven narrow columns fit across
    struct Column
    {
        const char *title, *field;
        double width;
        Qt::Alignment align;
    };
    const Column columns[] = {{"예약번호", "RSV_NO", 52, Qt::AlignHCenter},
                              {"객실번호", "ROOM_NO", 48, Qt::AlignHCenter},
                              {"객실유형", "ROOM_TYPE", 46, Qt::AlignHCenter},
                              {"객실전망", "ROOM_VIEW", 46, Qt::AlignHCenter},
                              {"입실일자", "CHECKIN_DATE", 62, Qt::AlignHCenter},
                              {"박수", "NIGHTS", 28, Qt::AlignRight},
                              {"퇴실일자", "CHECKOUT_DATE", 62, Qt::AlignHCenter},
                              {"회원번호", "MEMBER_NO", 66, Qt::AlignHCenter},
                              {"회원성명", "MEMBER_NAME", 72, Qt::AlignLeft},
                              {"투숙객명", "TEMP_GUEST_NAME", 96, Qt::AlignLeft},
                              {"담당자", "U_EMP_NAME", 62, Qt::AlignLeft}};
    double left = 0;
    for (const Column &c : columns) {
        // Every field ending in "_DATE" gets the dashed date mask, and the other fields print
        // unmasked.
        const bool date = QByteArray(c.field).endsWith("_DATE");
        AddColumn(QString::fromUtf8(c.title), QString::fromLatin1(c.field), left, c.width, c.align,
                  date ? QStringLiteral("9999-99-99;0;") : QString());
        // Columns are 4 units apart: the first spans 0 to 52, so the second starts at 56.
        left += c.width + 4;
    }
}

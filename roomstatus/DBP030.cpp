#include "DBP030.h"

TfrmDBP030::TfrmDBP030() : TfrmDZP002(QStringLiteral("frmDBP030"))
{
    qrlTitle->setCaption(QStringLiteral("일자별 Forecasting 1"));
    // a date's rows under one date
    AddColumn(QStringLiteral("DATE"), QStringLiteral("DATE_TEXT"), 0, 110, Qt::AlignHCenter)->setSuppressRepeats(true);
    AddColumn(QStringLiteral("TYPE"), QStringLiteral("TYPE_TEXT"), 110, 80);
    double left = 190;
    for (const auto &[title, field] :
         {std::pair{"OOO", "OOO"}, std::pair{"OOI", "OOI"}, std::pair{"AVL", "AVL"}, std::pair{"OCC", "OCC"},
          std::pair{"EAR", "EAR"}, std::pair{"EDP", "EDP"}, std::pair{"SBL", "SBL"}, std::pair{"SO %", "SO_RATE"},
          std::pair{"ARR", "ARR"}, std::pair{"DEP", "DEP"}, std::pair{"E.OCC", "E_OCC"}}) {
        AddColumn(QString::fromLatin1(title), QString::fromLatin1(field), left, 62, Qt::AlignRight,
                  QLatin1String(field) == QLatin1String("SO_RATE") ? QStringLiteral("0.00") : QStringLiteral(",0"));
        left += 62;
    }
    ShadeTotalRows(QStringLiteral("TOTAL_YN"), QStringLiteral("Y"));
}

TfrmDBP031::TfrmDBP031() : TfrmDZP002(QStringLiteral("frmDBP031"))
{
    qrlTitle->setCaption(QStringLiteral("일자별 Forecasting 2"));
    AddColumn(QStringLiteral("객실유형"), QStringLiteral("ROOM_TYPE_TEXT"), 0, 70, Qt::AlignHCenter);
    for (int d = 0; d < 14; ++d) {
        const QString field = QStringLiteral("DAY_%1").arg(d);
        AddColumn(field, field, 70 + d * 66, 66, Qt::AlignRight, QStringLiteral(",0"));
        m_dayHeads << qrbColumnHeader->findChild<TQRLabel *>(QStringLiteral("qrlHead") + field);
    }
    ShadeTotalRows(QStringLiteral("TOTAL_YN"), QStringLiteral("Y"));
}

void TfrmDBP031::qrpReportBeforePrint()
{
    TfrmDZP002::qrpReportBeforePrint();
    for (int d = 0; d < m_dayHeads.size() && d < DayTitles.size(); ++d)
        if (m_dayHeads[d])
            m_dayHeads[d]->setCaption(DayTitles[d]);
}

TfrmDBP050::TfrmDBP050() : TfrmDZP002(QStringLiteral("frmDBP050"))
{
    qrlTitle->setCaption(QStringLiteral("객실상태현황"));
    const struct
    {
        const char *title;
        const char *field;
        double width;
        Qt::Alignment align;
        const char *format;
    } cols[] = {{"객실번호", "ROOM_NO", 60, Qt::AlignHCenter, ""},
                {"객실유형", "ROOM_TYPE", 55, Qt::AlignHCenter, ""},
                {"객실전망", "ROOM_VIEW", 55, Qt::AlignHCenter, ""},
                {"객실상태", "ROOM_STAT", 55, Qt::AlignHCenter, ""},
                {"청소상태", "CLEAN_STAT", 55, Qt::AlignHCenter, ""},
                {"입실일자", "CHECKIN_DATE", 80, Qt::AlignHCenter, "9999-99-99"},
                {"박수", "NIGHTS", 40, Qt::AlignRight, ""},
                {"퇴실일자", "CHECKOUT_DATE", 80, Qt::AlignHCenter, "9999-99-99"},
                {"투숙객명", "GUEST_NAME", 110, Qt::AlignLeft, ""},
                {"입실예정일자", "NEXT_DATE", 85, Qt::AlignHCenter, "9999-99-99"},
                {"예약번호", "NEXT_RSV_NO", 75, Qt::AlignHCenter, ""},
                {"투숙객명", "NEXT_REMARKS", 150, Qt::AlignLeft, ""}};
    double left = 0;
    for (const auto &c : cols) {
        AddColumn(QString::fromUtf8(c.title), QString::fromLatin1(c.field), left, c.width, c.align,
                  QString::fromLatin1(c.format));
        left += c.width;
    }
}

/*
 * Lays out two printed forecast reports on the shared report base: each column is placed at a
 * fixed left offset with its width, and rows whose TOTAL_YN is "Y" are shaded. The second report
 * keeps the header label of each day column so it can retitle them from DayTitles just before
 * printing.
 */
#include "DBP030.h"

TfrmDBP030::TfrmDBP030() : TfrmDZP002(QStringLiteral("frmDBP030"))
{
    qrlTitle->setCaption(QStringLiteral("일자별 Forecasting 1"));
    // a date's rows under one date
    AddColumn(QStringLiteral("DATE"), QStringLiteral("DATE_TEXT"), 0, 110, Qt::AlignHCenter)->setSuppressRepeats(true);
    AddColumn(QStringLiteral("TYPE"), QStringLiteral("TYPE_TEXT"), 110, 80);
    // Eleven 62-wide columns from left 190, so the last starts at 190 + 10 * 62 = 810; SO_RATE
    // shows two decimals, the rest thousands-separated integers.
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
        // Header labels are found by the name "qrlHead" plus the field; one not found stays null
        // and is skipped at print time.
        m_dayHeads << qrbColumnHeader->findChild<TQRLabel *>(QStringLiteral("qrlHead") + field);
    }
    ShadeTotalRows(QStringLiteral("TOTAL_YN"), QStringLiteral("Y"));
}

void TfrmDBP031::qrpReportBeforePrint()
{
    TfrmDZP002::qrpReportBeforePrint();
    // Only as many headers as both lists hold are retitled: with 10 DayTitles, days 10 to 13 keep
    // their field names.
    for (int d = 0; d < m_dayHeads.size() && d < DayTitles.size(); ++d)
        if (m_dayHeads[d])
            m_dayHeads[d]->setCaption(DayTitles[d]);
}


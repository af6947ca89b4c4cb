/*
 * Print layout of the rated-call list: the constructor places one column per field, each left edge
 * being the previous one's left plus its width (0+80=80, 80+60=140 … 800+90=890). It also adds a
 * "합 계 :" label and a SUM(AMOUNT) expression to the summary band. Before printing, the base fills
 * the header, then periodLine replaces the period text.
 */
#include "DFP020.h"

TfrmDFP020::TfrmDFP020() : TfrmDZP002(QStringLiteral("frmDFP020"))
{
    qrlTitle->setCaption(QStringLiteral("전화료 부과내역"));
    AddColumn(QStringLiteral("발생일자"), QStringLiteral("STARTDATE"), 0, 80, Qt::AlignHCenter,
              QStringLiteral("9999-99-99"));
    AddColumn(QStringLiteral("송신번호"), QStringLiteral("CALLER"), 80, 60, Qt::AlignHCenter);
    AddColumn(QStringLiteral("Call Type"), QStringLiteral("CALLTYPE"), 140, 55, Qt::AlignHCenter);
    AddColumn(QStringLiteral("Call Type 명"), QStringLiteral("DETAIL_NAME"), 195, 85);
    AddColumn(QStringLiteral("지역"), QStringLiteral("AREANO"), 280, 55, Qt::AlignHCenter);
    AddColumn(QStringLiteral("지역명"), QStringLiteral("AREANAME"), 335, 100);
    AddColumn(QStringLiteral("수신번호"), QStringLiteral("CALLNO"), 435, 130);
    AddColumn(QStringLiteral("시작시간"), QStringLiteral("STARTTIME"), 565, 70, Qt::AlignHCenter,
              QStringLiteral("99:99:99"));
    AddColumn(QStringLiteral("통화시간"), QStringLiteral("DURTIME"), 635, 65, Qt::AlignHCenter);
    AddColumn(QStringLiteral("도수"), QStringLiteral("DOSU"), 700, 50, Qt::AlignRight);
    AddColumn(QStringLiteral("Trunk"), QStringLiteral("TRUNK"), 750, 50, Qt::AlignHCenter);
    AddColumn(QStringLiteral("금액"), QStringLiteral("AMOUNT"), 800, 90, Qt::AlignRight, QStringLiteral(",0"));

    // The total label sits at 700, the left edge of the DOSU column, and the sum sits at 800 with
    // width 90, exactly under AMOUNT.
    qrlAmountTotal = new TQRLabel(qrbSummary, QStringLiteral("qrlAmountTotal"), QStringLiteral("합 계 :"));
    qreAmountTotal = new TQRExpr(qrbSummary, QStringLiteral("qreAmountTotal"), QStringLiteral("SUM(AMOUNT)"));
    // Both use the record count's font and height, so the summary line reads as one row.
    qrlAmountTotal->setFont(qrlRecordCnt->font());
    qreAmountTotal->setFont(qrlRecordCnt->font());
    qrlAmountTotal->setGeometry(700, 6, 0, qrlRecordCnt->geometry().height());
    qreAmountTotal->setGeometry(800, 6, 90, qrlRecordCnt->geometry().height());
    qreAmountTotal->setAlignment(Qt::AlignRight);
}

// The base runs first; an empty periodLine leaves the caption it set.
void TfrmDFP020::qrpReportBeforePrint()
{
    TfrmDZP002::qrpReportBeforePrint();
    if (!periodLine.isEmpty())
        qrlSearchDuration->setCaption(periodLine);
}

#include "DGI060.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/forms/CodeField.h"
#include "common/CodeLookup.h"
#include "common/MasterLookup.h"
#include "common/StayLookup.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"
#include "ui_DGI060.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

} // namespace

TfrmDGI060::TfrmDGI060(QWidget *parent) : TfrmDZI020(parent), m_ui(new Ui::TfrmDGI060)
{
    setObjectName(QStringLiteral("frmDGI060"));
    setWindowTitle(QStringLiteral("Room History"));
    DataPanelMode = true;
    EditAfterEmptySearch = true;
    ListAfterSave = true;
    auto *body = new QWidget(this);
    m_ui->setupUi(body);
    PlaceOnSearchPanel(m_ui->panCriteria);
    panData->setFixedWidth(300);
    auto *box = new QVBoxLayout(panData);
    box->setContentsMargins(4, 4, 4, 4);
    box->addWidget(m_ui->panFields);
    body->hide();

    edtUpjang = m_ui->edtUpjang;
    medFromDate = m_ui->medFromDate;
    medToDate = m_ui->medToDate;
    edtSRoomNo = m_ui->edtSRoomNo;
    edtSTaskGubun = m_ui->edtSTaskGubun;
    medTaskDate = m_ui->medTaskDate;
    edtRoomNo = m_ui->edtRoomNo;
    wlbRoomType = m_ui->wlbRoomType;
    edtTaskGubun = m_ui->edtTaskGubun;
    medTaskFrom = m_ui->medTaskFrom;
    medTaskTo = m_ui->medTaskTo;
    nedAmount = m_ui->nedAmount;
    mmoRemarks = m_ui->mmoRemarks;

    const CodeSource places{[](const QString &c, bool) { return GetUpjangName(c, false); },
                            [](QString &c, QString &n, bool) { return PickUpjang(c, n, false); }};
    m_upjang = new CodeField(edtUpjang, m_ui->sbtSearchUpjang, m_ui->wlbUpjang, places,
                             {QStringLiteral("영업장코드"), false, true}, this);
    m_sGubun = new CodeField(edtSTaskGubun, m_ui->sbtSearchSTaskGubun, m_ui->wlbSTaskGubun,
                             CommonCodeSource(QStringLiteral("DG007")), {QStringLiteral("작업구분")}, this);
    m_gubun = new CodeField(edtTaskGubun, m_ui->sbtSearchTaskGubun, m_ui->wlbTaskGubun,
                            CommonCodeSource(QStringLiteral("DG007")), {QStringLiteral("작업구분"), false, true}, this);
    connect(m_ui->sbtSearchSRoomNo, &QToolButton::clicked, this,
            [this] { RunAction([this] { pickRoom(edtSRoomNo, m_ui->wlbSRoomType); }); });
    connect(m_ui->sbtSearchRoomNo, &QToolButton::clicked, this,
            [this] { RunAction([this] { pickRoom(edtRoomNo, wlbRoomType); }); });

    SetFields({
        InputField::Date("TASK_DATE", "등록일자", 80).ReadOnly().FooterCount(),
        InputField::Text("TASK_YOIL", "등록요일", 40).ReadOnly().Hidden(),
        InputField::Text("ROOM_NO", "객실번호", 60).ReadOnly().Center(),
        InputField::Text("ROOM_TYPE", "객실유형", 50).ReadOnly().Center(),
        InputField::Text("SEQ_NO", "순번", 40).ReadOnly().Hidden(),
        InputField::Text("JOB_GUBUN", "작업구분", 40).Hidden(),
        InputField::Text("JOB_GUBUN_NAME", "작업명", 90),
        InputField::Date("TASK_FROM", "시작일자", 80),
        InputField::Text("FROM_YOIL", "시작요일", 40).Hidden(),
        InputField::Date("TASK_TO", "종료일자", 80),
        InputField::Text("TO_YOIL", "종료요일", 40).Hidden(),
        InputField::Number("JOB_AMT", "공사금액", 90).Format("#,##0"),
        InputField::Text("JOB_REMARKS", "참고사항", 200),
    });
    rgrGrid->setFooterVisible(true);
    prcDProc.setProcName(QStringLiteral("PR_DGI060_01"));
}

TfrmDGI060::~TfrmDGI060() = default;

void TfrmDGI060::FormCreate()
{
    TfrmDZI020::FormCreate();
    m_upjang->setCode(CurUpjangCode);
    GetCurrentPeriod(medFromDate, medToDate);
    medToDate->setValue(TaskDate);
    m_ui->wlbFromDate->setText(GetDayOfWeekText(medFromDate->value(), true));
    m_ui->wlbToDate->setText(GetDayOfWeekText(medToDate->value(), true));
}

QString TfrmDGI060::roomType(TwEdit *field, TwLabel *typeLabel)
{
    QString type, view, stat, clean, excl;
    if (GetRoomInfo(field->text().trimmed(), type, view, stat, clean, excl, m_upjang->code())) {
        typeLabel->setText(type);
        return type;
    }
    field->clear();
    typeLabel->clear();
    ShowErrorDialog(QStringLiteral("객실번호가 잘못 입력되었습니다."));
    return {};
}

void TfrmDGI060::pickRoom(TwEdit *field, TwLabel *typeLabel)
{
    FormKit::requireUsable(field == edtRoomNo ? m_ui->sbtSearchRoomNo : m_ui->sbtSearchSRoomNo);
    if (!field->isEnabled() || (field == edtRoomNo && field->isReadOnly()))
        return;
    const QString typed = field->text().trimmed();
    QString type, view, stat, clean, excl, room;
    if (!PickRoomByStatus(TaskDate, typed.left(2), typed.mid(2, 1), type, view, stat, clean, excl, room,
                          m_upjang->code()))
        return;
    field->setText(room);
    typeLabel->setText(type);
    field->setFocus();
    if (field == edtRoomNo)
        TfrmDZI020::edtExit(field);
}

void TfrmDGI060::edtExit(QWidget *sender)
{
    if ((sender == edtRoomNo || sender == edtSRoomNo) && !static_cast<TwEdit *>(sender)->text().trimmed().isEmpty()) {
        auto *field = static_cast<TwEdit *>(sender);
        if (roomType(field, field == edtRoomNo ? wlbRoomType : m_ui->wlbSRoomType).isEmpty() && sender == edtSRoomNo) {
            edtSRoomNo->setFocus();
            throw EAbort();
        }
    }
    const std::pair<TwMaskEdit *, TwLabel *> dates[] = {{medFromDate, m_ui->wlbFromDate}, {medToDate, m_ui->wlbToDate},
                                                        {medTaskDate, m_ui->wlbTaskDate}, {medTaskFrom, m_ui->wlbTaskFrom},
                                                        {medTaskTo, m_ui->wlbTaskTo}};
    for (const auto &[date, label] : dates)
        if (sender == date)
            label->setText(GetDayOfWeekText(date->value(), true));
    TfrmDZI020::edtExit(sender);
}

void TfrmDGI060::bbtSearchClick()
{
    m_upjang->Check();
    for (TwMaskEdit *d : {medFromDate, medToDate}) {
        if (d->value().trimmed().isEmpty()) {
            RefuseField(d, QStringLiteral("등록일자을(를) 입력하여 주십시요."));
            throw EAbort();
        }
        if (!IsValidDate8(d->value())) {
            RefuseField(d, QStringLiteral("등록일자이(가) 잘못 입력되었습니다."));
            throw EAbort();
        }
    }
    const QString room = edtSRoomNo->text().trimmed();
    if (!room.isEmpty() && roomType(edtSRoomNo, m_ui->wlbSRoomType).isEmpty()) {
        RefuseField(edtSRoomNo, QStringLiteral("객실번호이(가) 잘못 입력되었습니다."));
        throw EAbort();
    }
    m_sGubun->Exit();
    m_sGubun->Check();
    QString sql = QStringLiteral(
        "SELECT A.TASK_DATE, FN_DAY_OF_WEEK_TEXT(A.TASK_DATE) AS TASK_YOIL, A.ROOM_NO, R.ROOM_TYPE, A.SEQ_NO,"
        "       A.JOB_GUBUN, FN_GET_CODE_NAME(CAST(:AJOB_GUBUN AS TEXT), A.JOB_GUBUN) AS JOB_GUBUN_NAME,"
        "       A.TASK_FROM, FN_DAY_OF_WEEK_TEXT(A.TASK_FROM) AS FROM_YOIL,"
        "       A.TASK_TO, FN_DAY_OF_WEEK_TEXT(A.TASK_TO) AS TO_YOIL, A.JOB_AMT, A.JOB_REMARKS"
        "  FROM DG060MS A"
        "  JOIN DZ020MS R ON R.UPJANG_CODE = A.UPJANG_CODE AND R.ROOM_NO = A.ROOM_NO"
        " WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO");
    if (!room.isEmpty())
        sql += QStringLiteral(" AND A.ROOM_NO = :AROOM_NO");
    if (!m_sGubun->code().isEmpty())
        sql += QStringLiteral(" AND A.JOB_GUBUN = :AJOB_GUBUN_CODE");
    sql += QStringLiteral(" ORDER BY A.TASK_DATE, A.ROOM_NO, A.SEQ_NO");
    qryQuery.setSql(sql);
    qryQuery.bind(u"AUPJANG_CODE", m_upjang->code())
        .bind(u"ADATE_FROM", medFromDate->value())
        .bind(u"ADATE_TO", medToDate->value())
        .bind(u"AJOB_GUBUN", QStringLiteral("DG007"));
    if (!room.isEmpty())
        qryQuery.bind(u"AROOM_NO", room);
    if (!m_sGubun->code().isEmpty())
        qryQuery.bind(u"AJOB_GUBUN_CODE", m_sGubun->code());
    TfrmDZI020::bbtSearchClick();
    rgrGrid->recalcFooters();
}

void TfrmDGI060::bbtAddClick()
{
    TfrmDZI020::bbtAddClick();
    const int r = rgrGrid->row();
    if (r < 0)
        return;
    // the business date of this moment: the screen may have stayed open over a date change
    const QString day = GetTaskDate();
    const QString yoil = GetDayOfWeekText(day, true);
    for (auto [field, value] : {std::pair{u"TASK_DATE", day}, {u"TASK_YOIL", yoil}, {u"TASK_FROM", day},
                                {u"FROM_YOIL", yoil}, {u"TASK_TO", day}, {u"TO_YOIL", yoil},
                                {u"JOB_AMT", QStringLiteral("0")}})
        SetCell(field, value, r);
    const QString room = edtSRoomNo->text().trimmed();
    if (!room.isEmpty()) {
        SetCell(u"ROOM_NO", room, r);
        SetCell(u"ROOM_TYPE", m_ui->wlbSRoomType->text(), r);
    }
    if (!m_sGubun->code().isEmpty()) {
        SetCell(u"JOB_GUBUN", m_sGubun->code(), r);
        SetCell(u"JOB_GUBUN_NAME", m_sGubun->name(), r);
    }
    rgrGridRowChange();
    rgrGrid->recalcFooters();
}

void TfrmDGI060::bbtDeleteClick()
{
    TfrmDZI020::bbtDeleteClick();
    rgrGrid->recalcFooters();
}

bool TfrmDGI060::CheckData()
{
    const int r = rgrGrid->row();
    if (rgrGrid->rowCount() == 0 || r < 0 || r >= rgrGrid->rowCount())
        return true;
    const auto cell = [&](QStringView field) { return Cell(field, r).trimmed(); };
    if (cell(u"TASK_DATE").isEmpty())
        return RefuseField(medTaskDate, QStringLiteral("등록일자을(를) 입력하여 주십시요."));
    if (!IsValidDate8(cell(u"TASK_DATE")))
        return RefuseField(medTaskDate, QStringLiteral("등록일자이(가) 잘못 입력되었습니다."));
    if (cell(u"ROOM_NO").isEmpty())
        return RefuseField(edtRoomNo, QStringLiteral("객실번호을(를) 입력하여 주십시요."));
    if (cell(u"ROOM_TYPE").isEmpty())
        return RefuseField(edtRoomNo, QStringLiteral("객실번호이(가) 잘못 입력되었습니다."));
    try {
        m_gubun->Exit();
        m_gubun->Check();
    } catch (const EAbort &) {
        return false;
    }
    if (cell(u"TASK_FROM").isEmpty())
        return RefuseField(medTaskFrom, QStringLiteral("시작 작업기간을(를) 입력하여 주십시요."));
    if (!IsValidDate8(cell(u"TASK_FROM")))
        return RefuseField(medTaskFrom, QStringLiteral("시작 작업기간이(가) 잘못 입력되었습니다."));
    if (cell(u"TASK_TO").isEmpty())
        return RefuseField(medTaskTo, QStringLiteral("종료 작업기간을(를) 입력하여 주십시요."));
    if (!IsValidDate8(cell(u"TASK_TO")))
        return RefuseField(medTaskTo, QStringLiteral("종료 작업기간이(가) 잘못 입력되었습니다."));
    if (cell(u"TASK_TO") < cell(u"TASK_FROM"))
        return RefuseField(medTaskTo, QStringLiteral("종료 작업기간이 시작 작업기간보다 이전의 일자입니다."));
    return true;
}

void TfrmDGI060::SaveChanges()
{
    prcDProc.paramByName(u"AUPJANG_CODE").setValue(m_upjang->code());
    TfrmDZI020::SaveChanges();
}

void TfrmDGI060::bbtCancelClick()
{
    TfrmDZI020::bbtCancelClick();
    rgrGrid->recalcFooters();
}

#include "DGI020.h"

#include "DGH020.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/forms/CodeField.h"
#include "common/CodeLookup.h"
#include "common/MasterLookup.h"
#include "common/StayLookup.h"
#include "platform/ClientDataSet.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"
#include "ui_DGI020.h"

#include <QApplication>
#include <QKeyEvent>
#include <QToolButton>

namespace {

// Minutes of a hhmm time in SQL.
QString minutesOf(const QString &column)
{
    return QStringLiteral("(CAST(SUBSTR(%1, 1, 2) AS INTEGER) * 60 + CAST(SUBSTR(%1, 3, 2) AS INTEGER))").arg(column);
}

QString logSql(const QString &makeUpFilters, const QString &historyFilters)
{
    const QString duration = QStringLiteral("MOD(%1 - %2 + 1440, 1440)").arg(minutesOf(QStringLiteral("A.END_TIME")),
                                                                         minutesOf(QStringLiteral("A.START_TIME")));
    return QStringLiteral(
               "SELECT X.* FROM ("
               " SELECT A.TASK_DATE, FN_DAY_OF_WEEK_TEXT(A.TASK_DATE) AS YOIL, A.MAID_NO, M.MAID_NAME, A.ROOM_NO,"
               "        A.SEQ_NO, R.ROOM_TYPE, FN_GET_CODE_NAME(CAST(:AROOM_TYPE AS TEXT), R.ROOM_TYPE) AS ROOM_TYPE_NAME,"
               "        A.START_TIME, A.END_TIME, %1 AS DURATION,"
               "        A.ROOM_STAT, FN_GET_CODE_NAME(CAST(:AROOM_STAT AS TEXT), A.ROOM_STAT) AS ROOM_STAT_NAME,"
               "        A.REMARKS, 'G' AS KIND"
               "   FROM DG020MS A"
               "   JOIN DZ020MS R ON R.UPJANG_CODE = A.UPJANG_CODE AND R.ROOM_NO = A.ROOM_NO"
               "   JOIN DZ040MS M ON M.UPJANG_CODE = A.UPJANG_CODE AND M.MAID_NO = A.MAID_NO"
               "  WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO %2"
               " UNION ALL"
               " SELECT A.TASK_DATE, FN_DAY_OF_WEEK_TEXT(A.TASK_DATE), A.U_EMP_NO, U.EMP_NAME, A.ROOM_NO,"
               "        A.SEQ_NO, A.ROOM_TYPE, FN_GET_CODE_NAME(CAST(:AROOM_TYPE AS TEXT), A.ROOM_TYPE),"
               "        '0000', '0000', 0,"
               "        A.ROOM_STAT, FN_GET_CODE_NAME(CAST(:AROOM_STAT AS TEXT), A.ROOM_STAT),"
               "        A.CLEAN_TYPE, 'H'"
               "   FROM DZ020MH A"
               "   JOIN ZA010MS U ON U.EMP_NO = A.U_EMP_NO"
               "  WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO"
               "    AND A.CLEAN_TYPE <> '해당없음' %3"
               ") X ORDER BY X.TASK_DATE, X.ROOM_NO, X.KIND, X.MAID_NO, X.SEQ_NO")
        .arg(duration, makeUpFilters, historyFilters);
}

} // namespace

TfrmDGI020::TfrmDGI020(QWidget *parent) : TfrmDZI020(parent), m_ui(new Ui::TfrmDGI020)
{
    setObjectName(QStringLiteral("frmDGI020"));
    setWindowTitle(QStringLiteral("객실정비관리"));
    DataPanelMode = true;
    EditAfterEmptySearch = true;
    ListAfterSave = true;
    auto *body = new QWidget(this);
    m_ui->setupUi(body);
    PlaceOnSearchPanel(m_ui->panCriteria);
    panSearch->setMinimumHeight(64);
    panData->setFixedWidth(300);
    auto *box = new QVBoxLayout(panData);
    box->setContentsMargins(4, 4, 4, 4);
    box->addWidget(m_ui->panFields);
    body->hide();

    edtUpjang = m_ui->edtUpjang;
    medSDateFrom = m_ui->medSDateFrom;
    medSDateTo = m_ui->medSDateTo;
    cboDong = m_ui->cboDong;
    cboFloor = m_ui->cboFloor;
    edtSMaid = m_ui->edtSMaid;
    edtSRoomStat = m_ui->edtSRoomStat;
    medTaskDate = m_ui->medTaskDate;
    edtMaid = m_ui->edtMaid;
    edtRoomNo = m_ui->edtRoomNo;
    medFromTime = m_ui->medFromTime;
    medToTime = m_ui->medToTime;
    nlbDuration = m_ui->nlbDuration;
    edtRoomStat = m_ui->edtRoomStat;
    edtRemarks = m_ui->edtRemarks;

    const CodeSource places{[](const QString &c, bool) { return GetUpjangName(c, false); },
                            [](QString &c, QString &n, bool) { return PickUpjang(c, n, false); }};
    const auto maids = [this] {
        return CodeSource{[this](const QString &c, bool) { return GetMaidName(m_upjang->code(), c); },
                          [this](QString &c, QString &n, bool) { return PickMaid(m_upjang->code(), c, n); }};
    };
    m_upjang = new CodeField(edtUpjang, m_ui->sbtSearchUpjang, m_ui->wlbUpjang, places,
                             {QStringLiteral("영업장코드"), false, true}, this);
    m_upjang->OnChange = [this] { cboDong->setEnabled(cboDong->count() != 2); };
    m_sMaid = new CodeField(edtSMaid, m_ui->sbtSearchSMaid, m_ui->wlbSMaid, maids(), {QStringLiteral("메이드 번호")}, this);
    // the search's room status has a button only: F1 there opens nothing
    m_sRoomStat = new CodeField(edtSRoomStat, nullptr, m_ui->wlbSRoomStat, CommonCodeSource(QStringLiteral("DA003")),
                                {QStringLiteral("객실상태")}, this);
    connect(m_ui->wlbSearchSRoomStat, &QToolButton::clicked, this, [this] {
        RunAction([this] {
            QString code = m_sRoomStat->code(), name;
            if (PickCommonCode(QStringLiteral("DA003"), code, name))
                m_sRoomStat->setCode(code);
        });
    });
    m_maid = new CodeField(edtMaid, m_ui->sbtSearchMaid, m_ui->wlbMaid, maids(), {QStringLiteral("메이드번호"), false, true},
                           this);
    m_roomStat = new CodeField(edtRoomStat, m_ui->sbtSearchRoomStat, m_ui->wlbRoomStat,
                               CommonCodeSource(QStringLiteral("DA003")), {QStringLiteral("객실상태"), false, true}, this);

    bbtCopy = FormKit::createButton(panButtons, QStringLiteral("bbtCopy"), QStringLiteral("복사"));
    buttonRow()->insertWidget(0, bbtCopy);
    FormKit::bind(bbtCopy, &QPushButton::clicked, this, &TfrmDGI020::bbtCopyClick);

    SetFields({
        InputField::Date("TASK_DATE", "청소일자", 80).ReadOnly().FooterCount(),
        InputField::Text("YOIL", "요일", 40).Hidden(),
        InputField::Text("MAID_NO", "메이드번호", 60).ReadOnly().Hidden(),
        InputField::Text("MAID_NAME", "메이드성명", 70),
        InputField::Text("ROOM_NO", "객실번호", 60).ReadOnly().Center(),
        InputField::Text("SEQ_NO", "순번", 40).Hidden(),
        InputField::Text("ROOM_TYPE", "객실유형코드", 40).Hidden(),
        InputField::Text("ROOM_TYPE_NAME", "객실유형", 80),
        InputField::Text("START_TIME", "시작시간", 60).Center().Format("99:99;0;"),
        InputField::Text("END_TIME", "종료시간", 60).Center().Format("99:99;0;"),
        InputField::Text("DURATION", "경과시간", 60).Right().Integer(),
        InputField::Text("ROOM_STAT", "객실상태코드", 40).Hidden(),
        InputField::Text("ROOM_STAT_NAME", "객실상태", 70),
        InputField::Text("REMARKS", "참고사항", 150),
        InputField::Text("KIND", "구분", 20).Hidden(),
    });
    rgrGrid->setFooterVisible(true);
    prcDProc.setProcName(QStringLiteral("PR_DGI020_01"));
}

TfrmDGI020::~TfrmDGI020() = default;

void TfrmDGI020::FormCreate()
{
    TfrmDZI020::FormCreate();
    m_upjang->setCode(CurUpjangCode);
    medSDateFrom->setValue(TaskDate.left(6) + QStringLiteral("01"));
    medSDateTo->setValue(TaskDate);
    m_ui->wlbSDateFrom->setText(GetDayOfWeekText(medSDateFrom->value(), true));
    m_ui->wlbSDateTo->setText(GetDayOfWeekText(medSDateTo->value(), true));
    FillDongCombo(CurUpjangCode, *cboDong, true, true);
    FillFloorCombo(CurUpjangCode, cboDong->value(), *cboFloor);
    cboDong->setEnabled(cboDong->count() != 2);
    connect(cboDong, &QComboBox::currentIndexChanged, this,
            [this] { RunAction([this] { FillFloorCombo(m_upjang->code(), cboDong->value(), *cboFloor); }); });
}

bool TfrmDGI020::isHistoryRow(int row) const
{
    return row >= 0 && row < rgrGrid->rowCount() && Cell(u"KIND", row) == QLatin1String("H");
}

void TfrmDGI020::edtExit(QWidget *sender)
{
    if (sender == medFromTime || sender == medToTime)
        nlbDuration->setText(QString::number(ElapsedMinutes(medFromTime->value(), medToTime->value())));
    if (sender == edtRoomNo && !edtRoomNo->text().trimmed().isEmpty()) {
        QString type, view, stat, clean, excl;
        if (GetRoomInfo(edtRoomNo->text().trimmed(), type, view, stat, clean, excl, m_upjang->code())) {
            m_ui->wlbRoomType->setText(type);
            m_ui->wlbRoomTypeName->setText(GetCodeName(QStringLiteral("DA009"), type, false, m_upjang->code()));
        }
    }
    if (sender == medTaskDate)
        m_ui->wlbTaskDate->setText(GetDayOfWeekText(medTaskDate->value(), true));
    if (sender == medSDateFrom || sender == medSDateTo) {
        m_ui->wlbSDateFrom->setText(GetDayOfWeekText(medSDateFrom->value(), true));
        m_ui->wlbSDateTo->setText(GetDayOfWeekText(medSDateTo->value(), true));
    }
    TfrmDZI020::edtExit(sender);
}

void TfrmDGI020::bbtSearchClick()
{
    m_upjang->Check();
    for (TwMaskEdit *d : {medSDateFrom, medSDateTo}) {
        if (d->value().trimmed().isEmpty()) {
            RefuseField(d, QStringLiteral("청소일자을(를) 입력하여 주십시요."));
            throw EAbort();
        }
        if (!IsValidDate8(d->value())) {
            RefuseField(d, QStringLiteral("청소일자이(가) 잘못 입력되었습니다."));
            throw EAbort();
        }
    }
    m_sMaid->Exit();
    m_sMaid->Check();
    m_sRoomStat->Exit();
    m_sRoomStat->Check();
    QString filters;
    if (!cboDong->value().isEmpty())
        filters += QStringLiteral(" AND SUBSTR(A.ROOM_NO, 1, 2) = :ADONG");
    if (!cboFloor->value().isEmpty())
        filters += QStringLiteral(" AND SUBSTR(A.ROOM_NO, 3, 1) = :AFLOOR");
    if (!m_sMaid->code().isEmpty())
        filters += QStringLiteral(" AND A.MAID_NO = :AMAID_NO");
    if (!m_sRoomStat->code().isEmpty())
        filters += QStringLiteral(" AND A.ROOM_STAT = :AROOM_STAT_CODE");
    qryQuery.setSql(logSql(filters, filters));
    qryQuery.bind(u"AUPJANG_CODE", m_upjang->code())
        .bind(u"ADATE_FROM", medSDateFrom->value())
        .bind(u"ADATE_TO", medSDateTo->value())
        .bind(u"AROOM_TYPE", QStringLiteral("DA009"))
        .bind(u"AROOM_STAT", QStringLiteral("DA003"));
    if (!cboDong->value().isEmpty())
        qryQuery.bind(u"ADONG", cboDong->value());
    if (!cboFloor->value().isEmpty())
        qryQuery.bind(u"AFLOOR", cboFloor->value());
    if (!m_sMaid->code().isEmpty())
        qryQuery.bind(u"AMAID_NO", m_sMaid->code());
    if (!m_sRoomStat->code().isEmpty())
        qryQuery.bind(u"AROOM_STAT_CODE", m_sRoomStat->code());
    TfrmDZI020::bbtSearchClick();
    applyRowRules();
}

void TfrmDGI020::bbtAddClick()
{
    TfrmDZI020::bbtAddClick();
    const int r = rgrGrid->row();
    if (r < 0)
        return;
    SetCell(u"TASK_DATE", TaskDate, r);
    SetCell(u"YOIL", GetDayOfWeekText(TaskDate, true), r);
    SetCell(u"KIND", QStringLiteral("G"), r);
    if (!m_sMaid->code().isEmpty()) {
        SetCell(u"MAID_NO", m_sMaid->code(), r);
        SetCell(u"MAID_NAME", GetMaidName(m_upjang->code(), m_sMaid->code()), r);
    }
    if (!m_sRoomStat->code().isEmpty()) {
        SetCell(u"ROOM_STAT", m_sRoomStat->code(), r);
        SetCell(u"ROOM_STAT_NAME", GetCodeName(QStringLiteral("DA003"), m_sRoomStat->code()), r);
    }
    rgrGridRowChange();
    applyRowRules();
    rgrGrid->recalcFooters();
}

void TfrmDGI020::bbtDeleteClick()
{
    if (isHistoryRow(rgrGrid->row())) {
        ShowErrorDialog(QStringLiteral("청소상태 변경내역은 객실상태관리에서 기록되며 여기서 삭제할 수 없습니다."));
        throw EAbort();
    }
    TfrmDZI020::bbtDeleteClick();
    rgrGrid->recalcFooters();
}

void TfrmDGI020::rgrGridRowEnter()
{
    TfrmDZI020::rgrGridRowEnter();
    applyRowRules();
}

// The board's history rows are shown, never edited, copied or sent to the log's procedure.
void TfrmDGI020::applyRowRules()
{
    const bool history = isHistoryRow(rgrGrid->row());
    for (QWidget *w : {static_cast<QWidget *>(medFromTime), static_cast<QWidget *>(medToTime),
                       static_cast<QWidget *>(edtRoomStat), static_cast<QWidget *>(m_ui->sbtSearchRoomStat),
                       static_cast<QWidget *>(edtRemarks)})
        w->setEnabled(!history);
    bbtCopy->setEnabled(!history && !ckbShowAll->isChecked() && rgrGrid->rowCount() > 0
                        && rgrGrid->row() >= 0 && rgrGrid->rowStatus(rgrGrid->row()) < RowStatus::Inserted);
    ShowStatusMessage(history ? QStringLiteral("객실상태관리에서 기록된 청소내역입니다.") : QString());
}

void TfrmDGI020::ckbShowAllClick()
{
    TfrmDZI020::ckbShowAllClick();
    applyRowRules();
}

bool TfrmDGI020::CheckData()
{
    const int r = rgrGrid->row();
    if (rgrGrid->rowCount() == 0 || r < 0 || r >= rgrGrid->rowCount() || isHistoryRow(r))
        return true;
    const auto cell = [&](QStringView field) { return Cell(field, r).trimmed(); };
    if (cell(u"TASK_DATE").isEmpty())
        return RefuseField(medTaskDate, QStringLiteral("청소일자을(를) 입력하여 주십시요."));
    if (!IsValidDate8(cell(u"TASK_DATE")))
        return RefuseField(medTaskDate, QStringLiteral("청소일자이(가) 잘못 입력되었습니다."));
    if (cell(u"MAID_NO").isEmpty())
        return RefuseField(edtMaid, QStringLiteral("메이드번호을(를) 입력하여 주십시요."));
    if (GetMaidName(m_upjang->code(), cell(u"MAID_NO")).isEmpty())
        return RefuseField(edtMaid, QStringLiteral("메이드번호이(가) 잘못 입력되었습니다."));
    QString type, view, stat, clean, excl;
    if (cell(u"ROOM_NO").isEmpty())
        return RefuseField(edtRoomNo, QStringLiteral("객실번호을(를) 입력하여 주십시요."));
    if (!GetRoomInfo(cell(u"ROOM_NO"), type, view, stat, clean, excl, m_upjang->code()))
        return RefuseField(edtRoomNo, QStringLiteral("객실번호이(가) 잘못 입력되었습니다."));
    for (auto [name, field, caption] : {std::tuple{u"START_TIME", medFromTime, QStringLiteral("시작시간")},
                                        std::tuple{u"END_TIME", medToTime, QStringLiteral("종료시간")}}) {
        if (cell(name).isEmpty())
            return RefuseField(field, caption + QStringLiteral("을(를) 입력하여 주십시요."));
        if (cell(name).size() != 4 || !IsValidTime4(cell(name)))
            return RefuseField(field, caption + QStringLiteral("이(가) 잘못 입력되었습니다."));
    }
    if (cell(u"ROOM_STAT").isEmpty())
        return RefuseField(edtRoomStat, QStringLiteral("객실상태을(를) 입력하여 주십시요."));
    if (GetCodeName(QStringLiteral("DA003"), cell(u"ROOM_STAT")).isEmpty())
        return RefuseField(edtRoomStat, QStringLiteral("객실상태이(가) 잘못 입력되었습니다."));
    return true;
}

void TfrmDGI020::SaveChanges()
{
    // the board's history is not the log's to write
    const int kind = ChangeGrid->fieldIndex(QStringLiteral("KIND"));
    for (int r = ChangeGrid->recordCount() - 1; r >= 0; --r)
        if (kind >= 0 && ChangeGrid->value(r, kind) == QLatin1String("H"))
            ChangeGrid->removeRow(r);
    prcDProc.paramByName(u"AUPJANG_CODE").setValue(m_upjang->code());
    TfrmDZI020::SaveChanges();
}

void TfrmDGI020::bbtCancelClick()
{
    TfrmDZI020::bbtCancelClick();
    cboDong->setEnabled(cboDong->count() != 2);
    m_sMaid->clear();
    m_sRoomStat->clear();
    rgrGrid->recalcFooters();
}

void TfrmDGI020::bbtCopyClick()
{
    FormKit::requireUsable(bbtCopy);
    const int r = rgrGrid->row();
    if (r < 0 || isHistoryRow(r))
        return;
    if (!OpenMaintenanceCopy(Cell(u"TASK_DATE", r), m_upjang->code(), Cell(u"MAID_NO", r),
                             Cell(u"ROOM_NO", r), Cell(u"SEQ_NO", r)))
        return;
    bbtCancelClick();
    bbtSearchClick();
}

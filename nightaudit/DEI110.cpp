/*
 * Lists the settlement payments of one business date and business place and lets them be adjusted
 * once the night audit of that date has ended. The criteria row is turned into one SQL query: the
 * payment list, plus a filter for each criterion that is filled in. After each search, CheckClose
 * decides whether the date may be touched at all. rgrGridRowEnter then enables F2 and F4 from that
 * result and from the payment means of the current row. F2 opens the adjustment dialog for the
 * selected payment and searches again; F4 runs a stored procedure once per calendar date inside
 * RunSave. Both actions use m_upjang and m_date as captured at the last search, not what the
 * criteria fields hold now.
 */
#include "DEI110.h"

#include "DEH110.h"

#include "app/base/CommonFuncs.h"
#include "app/base/FieldKeys.h"
#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/LookupQuery.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/base/ZZD000.h"
#include "app/forms/Jumps.h"
#include "app/forms/SaveRunner.h"
#include "common/CodeLookup.h"
#include "common/MasterLookup.h"
#include "common/PaymentMeans.h"
#include "platform/Errors.h"
#include "platform/WControls.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The settlement payments of the date; deposits are not adjusted here.
const char *const kPaymentListSql =
    "SELECT  A.UPJANG_CODE, A.RSV_NO, A.MANAGE_NO, A.TASK_DATE, A.SEQ_NO,"
    "        TO_NUMBER(SUBSTR(A.RSV_NO, 3, 8)) || '-' || A.MANAGE_NO AS TEMP_RSV_NO,"
    "        B.ROOM_NO, B.GUEST_NAME, B.CHECKIN_DATE,"
    "        TO_DATE(B.CHECKOUT_DATE, 'YYYYMMDD') - TO_DATE(B.CHECKIN_DATE, 'YYYYMMDD') AS NIGHTS,"
    "        B.CHECKOUT_DATE, A.PAY_CODE, FN_GET_CODE_NAME(:APAY_HEAD, A.PAY_CODE) AS PAY_NAME, A.PAY_AMT,"
    "        A.REFERENCE, A.REMARKS, FN_GET_EMP_NAME(A.U_EMP_NO) AS EMP_NAME, B.OUT_YN"
    " FROM   DC030MS A JOIN DA010MS B"
    "   ON   B.UPJANG_CODE = A.UPJANG_CODE AND B.RSV_NO = A.RSV_NO AND B.MANAGE_NO = A.MANAGE_NO"
    " WHERE  A.UPJANG_CODE = :AUPJANG_CODE"
    " AND    A.TASK_DATE   = :ATASK_DATE"
    " AND    A.RAISE_GUBUN = '30'"
    " AND    A.ITEM_STAT   = 'N'";

// The dates whose accounting transfer is sent again: from the entered date to the day
// before the business place's business date, as the calendar has them.
const char *const kTransferDatesSql =
    "SELECT  CALN_DATE FROM ZX020MS"
    " WHERE  CALN_DATE >= :ADATE_FROM"
    " AND    CALN_DATE <  (SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = :AUPJANG_CODE)"
    " ORDER BY CALN_DATE";

// A "..." picker that never takes focus, so clicking it leaves the code edit focused; its click
// handler then sets focus on the edit explicitly.
QToolButton *criteriaPicker(QWidget *parent, const QString &name)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(QStringLiteral("..."));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// A sunken, fixed-width label that shows the name looked up for the code beside it.
QLabel *nameLabel(QWidget *parent, const QString &name, int width)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setFixedWidth(width);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

// A code field tagged FieldTag::Digits, with the given length limit and width.
TwEdit *codeEdit(QWidget *parent, const QString &name, int maxLength, int width)
{
    auto *e = new TwEdit(parent);
    e->setObjectName(name);
    e->setTag(FieldTag::Digits);
    e->setMaxLength(maxLength);
    e->setFixedWidth(width);
    return e;
}

} // namespace

TfrmDEI110::TfrmDEI110(QWidget *parent) : TfrmDZI020(parent)
{
    setObjectName(QStringLiteral("frmDEI110"));
    setWindowTitle(QStringLiteral("입금조정"));
    EditAfterEmptySearch = true;
    // The list is read-only here: the edit panel, Add and Delete are taken away. Payments change
    // only through the adjustment dialog (F2) and the transfer (F4).
    panData->hide();
    panData->setEnabled(false);
    bbtAdd->hide();
    bbtDelete->hide();
    bbtDelete->setEnabled(false);
    popHotkeyDelete->setEnabled(false);
    bbtSave->setText(QStringLiteral("입금조정(F2)"));
    bbtTransProjectK = FormKit::createButton(panButtons, QStringLiteral("bbtTransProjectK"),
                                             QStringLiteral("영업회계전송(F4)"));
    // The transfer button sits directly after the save button in the button row.
    buttonRow()->insertWidget(buttonRow()->indexOf(bbtSave) + 1, bbtTransProjectK);
    FormKit::bind(bbtTransProjectK, &QPushButton::clicked, this, &TfrmDEI110::bbtTransProjectKClick);

    auto *criteria = new QWidget;
    auto *row = new QHBoxLayout(criteria);
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(4);
    const auto caption = [&](const QString &text) {
        row->addSpacing(6);
        row->addWidget(new QLabel(text, criteria));
    };
    medTaskDate = new TwMaskEdit(criteria);
    medTaskDate->setObjectName(QStringLiteral("medTaskDate"));
    medTaskDate->setEditMask(QStringLiteral("9999-99-99;0;"));
    medTaskDate->setFixedWidth(86);
    wlbYoil = nameLabel(criteria, QStringLiteral("wlbYoil"), 36);
    wlbYoil->setAlignment(Qt::AlignCenter);
    edtUpjangCode = codeEdit(criteria, QStringLiteral("edtUpjangCode"), 4, 44);
    sbtSearchUpjangCode = criteriaPicker(criteria, QStringLiteral("sbtSearchUpjangCode"));
    wlbUpjangName = nameLabel(criteria, QStringLiteral("wlbUpjangName"), 90);
    edtRoomNo = codeEdit(criteria, QStringLiteral("edtRoomNo"), 5, 56);
    // Room numbers drop the Digits tag that codeEdit set; the tag is reset to 0.
    edtRoomNo->setTag(0);
    edtRsvNo = codeEdit(criteria, QStringLiteral("edtRsvNo"), 8, 72);
    edtPayCode = codeEdit(criteria, QStringLiteral("edtPayCode"), 3, 36);
    sbtSearchPayCode = criteriaPicker(criteria, QStringLiteral("sbtSearchPayCode"));
    wlbPayName = nameLabel(criteria, QStringLiteral("wlbPayName"), 80);
    caption(QStringLiteral("영업일자"));
    row->addWidget(medTaskDate);
    row->addWidget(wlbYoil);
    caption(QStringLiteral("영업장코드"));
    row->addWidget(edtUpjangCode);
    row->addWidget(sbtSearchUpjangCode);
    row->addWidget(wlbUpjangName);
    caption(QStringLiteral("객실번호"));
    row->addWidget(edtRoomNo);
    caption(QStringLiteral("예약번호"));
    row->addWidget(edtRsvNo);
    caption(QStringLiteral("입금수단"));
    row->addWidget(edtPayCode);
    row->addWidget(sbtSearchPayCode);
    row->addWidget(wlbPayName);
    row->addStretch(1);
    PlaceOnSearchPanel(criteria);
    FormKit::bind(sbtSearchUpjangCode, &QToolButton::clicked, this, &TfrmDEI110::sbtSearchUpjangCodeClick);
    FormKit::bind(sbtSearchPayCode, &QToolButton::clicked, this, &TfrmDEI110::sbtSearchPayCodeClick);

    SetFields({
        InputField::Text("UPJANG_CODE", "영업장코드").Hidden(),
        InputField::Text("RSV_NO", "예약번호").Hidden(),
        InputField::Text("MANAGE_NO", "관리번호").Hidden(),
        InputField::Text("TASK_DATE", "영업일자").Hidden(),
        InputField::Text("SEQ_NO", "순번").Hidden(),
        InputField::Text("TEMP_RSV_NO", "예약번호", 85).Center().FooterCount(),
        InputField::Text("ROOM_NO", "객실번호", 60).Center(),
        InputField::Text("GUEST_NAME", "투숙객명", 100),
        InputField::Date("CHECKIN_DATE", "입실일자", 80),
        InputField::Text("NIGHTS", "박수", 36).Right().Integer(),
        InputField::Date("CHECKOUT_DATE", "퇴실일자", 80),
        InputField::Text("PAY_CODE", "입금수단코드").Hidden(),
        InputField::Text("PAY_NAME", "입금수단", 75),
        InputField::Number("PAY_AMT", "금액", 85).Right().Format("#,##0").FooterSum(),
        InputField::Text("REFERENCE", "참고사항1", 110),
        InputField::Text("REMARKS", "참고사항2", 150),
        InputField::Text("EMP_NAME", "담당자", 65),
        InputField::Text("OUT_YN", "퇴실여부", 55).Center(),
    });
    // Every column is read-only, so no grid edit can bypass the adjustment dialog.
    for (int c = 0; c < rgrGrid->colCount(); ++c)
        rgrGrid->column(c).setReadOnly(true);
    rgrGrid->setFooterVisible(true);
    rgrGrid->setOptions(TCustomRealGrid::wgoAlwaysShowSelection | TCustomRealGrid::wgoArrowMove |
                        TCustomRealGrid::wgoRowSelect);
    // Double-click goes through RunAction, the same way the Enter key in rgrGridKeyDown leads to
    // rgrGridDblClick.
    rgrGrid->OnDblClick = [this] { RunAction([this] { rgrGridDblClick(); }); };

    // the two hints under the list
    auto *hints = new QWidget(panGrid);
    hints->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *hintBox = new QVBoxLayout(hints);
    hintBox->setContentsMargins(4, 2, 4, 2);
    hintBox->setSpacing(2);
    for (const QString &text :
         {QStringLiteral("* 선수금은 조회되지 않습니다."),
          QStringLiteral("* 입금조정이 모두 끝난후에는 반드시 '영업회계전송'을 하셔야 합니다.")}) {
        auto *hint = new QLabel(text, hints);
        hint->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
        hintBox->addWidget(hint);
    }
    // The hints are appended under the grid only when panGrid's layout is a box layout.
    if (auto *box = qobject_cast<QBoxLayout *>(panGrid->layout()))
        box->addWidget(hints);

    // The placeholder caption is replaced with "<date> 집계 중.." for each date the transfer sends.
    panTask = new TTaskPanel(QStringLiteral("XXXX-XX-XX 집계 중.."), this);
    pgbTask = panTask->pgbTask;
}

void TfrmDEI110::FormCreate()
{
    TfrmDZI020::FormCreate();
    // The payment means are read once here; rgrGridRowEnter looks each row's PAY_CODE up in this
    // list.
    m_means = GetPaymentMeans();
    TaskDate = GetTaskDate();
    // The default date is the business date minus one, the date the last night audit closed.
    const QString yesterday = AddDays(TaskDate, -1);
    medTaskDate->setValue(yesterday);
    wlbYoil->setText(GetDayOfWeekText(yesterday, true));
    edtUpjangCode->setText(CurUpjangCode);
    wlbUpjangName->setText(GetUpjangName(CurUpjangCode, false));
    // Both actions stay off until a search passes CheckClose.
    SetActions(false, false);
}

void TfrmDEI110::FormResize()
{
    TfrmDZI020::FormResize();
    panTask->Centre();
}

// F2 is the save button plus popHotkeySave. F4 is the transfer button plus popHotkeyAdd, which
// reaches the transfer through bbtAddClick.
void TfrmDEI110::SetActions(bool adjust, bool transfer)
{
    bbtSave->setEnabled(adjust);
    popHotkeySave->setEnabled(adjust);
    bbtTransProjectK->setEnabled(transfer);
    popHotkeyAdd->setEnabled(transfer);
}

void TfrmDEI110::edtExit(QWidget *sender)
{
    TfrmDZI020::edtExit(sender);
    if (sender == medTaskDate) {
        wlbYoil->setText(GetDayOfWeekText(medTaskDate->value(), true));
    } else if (sender == edtUpjangCode) {
        edtUpjangCode->setText(edtUpjangCode->text().trimmed());
        wlbUpjangName->setText(GetUpjangName(edtUpjangCode->text(), false));
    } else if (sender == edtPayCode) {
        edtPayCode->setText(edtPayCode->text().trimmed());
        // An empty payment code clears the name without a lookup. Z0016 is the same code head that
        // the query binds as APAY_HEAD.
        wlbPayName->setText(edtPayCode->text().isEmpty()
                                ? QString()
                                : GetCodeName(QStringLiteral("Z0016"), edtPayCode->text()));
    }
}

void TfrmDEI110::sbtSearchUpjangCodeClick()
{
    if (!sbtSearchUpjangCode->isEnabled())
        return;
    QString code = edtUpjangCode->text(), name;
    // The code and name change only when the picker returns true; focus goes back to the edit in
    // either case.
    if (PickUpjang(code, name, false)) {
        edtUpjangCode->setText(code);
        wlbUpjangName->setText(name);
    }
    edtUpjangCode->setFocus(Qt::OtherFocusReason);
}

void TfrmDEI110::sbtSearchPayCodeClick()
{
    if (!sbtSearchPayCode->isEnabled())
        return;
    QString code = edtPayCode->text(), name;
    if (PickCommonCode(QStringLiteral("Z0016"), code, name, true)) {
        edtPayCode->setText(code);
        wlbPayName->setText(name);
    }
    edtPayCode->setFocus(Qt::OtherFocusReason);
}

void TfrmDEI110::bbtSearchClick()
{
    // The flag is cleared first, so rgrGridRowEnter keeps both actions off until this search has
    // passed CheckClose.
    m_adjustable = false;
    SetActions(false, false);
    // These two values bind the query and are later read by CheckClose and the transfer; editing
    // the fields afterwards does not change them.
    m_upjang = edtUpjangCode->text().trimmed();
    m_date = medTaskDate->value();
    QString sql = QString::fromUtf8(kPaymentListSql);
    QString rsvNo = edtRsvNo->text().trimmed();
    QString roomNo = edtRoomNo->text().trimmed();
    const QString payCode = edtPayCode->text().trimmed();
    if (!rsvNo.isEmpty()) {
        // The list shows TEMP_RSV_NO, which is the number in characters 3–10 of RSV_NO. The typed
        // number is rebuilt into a full RSV_NO: "123" becomes "99" + "00000123" = "9900000123".
        rsvNo = QStringLiteral("99") + rsvNo.rightJustified(8, u'0');
        sql += QStringLiteral(" AND A.RSV_NO = :ARSV_NO");
    }
    if (!roomNo.isEmpty()) {
        // A 4-character room such as "1203" is padded to "01203" to match 5-character room
        // numbers. Other lengths are used as typed.
        if (roomNo.size() == 4)
            roomNo.prepend(u'0');
        sql += QStringLiteral(" AND B.ROOM_NO = :AROOM_NO");
    }
    if (!payCode.isEmpty())
        sql += QStringLiteral(" AND A.PAY_CODE = :APAY_CODE");
    // ORDER BY is appended only after every optional filter, so the filters stay inside the WHERE
    // clause.
    sql += QStringLiteral(" ORDER BY A.TASK_DATE, B.ROOM_NO, A.SEQ_NO");
    qryQuery.setSql(sql);
    qryQuery.bind(u"APAY_HEAD", QStringLiteral("Z0016"));
    qryQuery.bind(u"AUPJANG_CODE", m_upjang);
    qryQuery.bind(u"ATASK_DATE", m_date);
    if (!rsvNo.isEmpty())
        qryQuery.bind(u"ARSV_NO", rsvNo);
    if (!roomNo.isEmpty())
        qryQuery.bind(u"AROOM_NO", roomNo);
    if (!payCode.isEmpty())
        qryQuery.bind(u"APAY_CODE", payCode);
    // The base search runs the query built above and fills the grid.
    TfrmDZI020::bbtSearchClick();
    // The list stays shown even when CheckClose refuses; only the actions are locked. When it
    // passes, the actions are set for the current row.
    m_adjustable = true;
    if (!CheckClose())
        return;
    rgrGridRowEnter();
}

bool TfrmDEI110::CheckClose()
{
    // NVL covers only a null column; any result other than "Y", including an absent row, refuses
    // the date.
    const QString ended =
        LookupText(QStringLiteral("SELECT NVL(NA_END, 'N') FROM DE010MS"
                                  " WHERE TASK_DATE = :ATASK_DATE AND UPJANG_CODE = :AUPJANG_CODE"),
                   {{u"ATASK_DATE", m_date}, {u"AUPJANG_CODE", m_upjang}});
    // Every refusal locks both actions and shows its message, so a failed check never leaves F2 or
    // F4 usable.
    const auto refuse = [this](const QString &text) {
        m_adjustable = false;
        SetActions(false, false);
        ShowErrorDialog(text);
        return false;
    };
    if (ended != QLatin1String("Y"))
        return refuse(GetUpjangName(m_upjang, false) + QStringLiteral("의 마감이 완료되지 않았습니다.") +
                      QStringLiteral("\r\r") +
                      QStringLiteral("해당일자의 입금조정작업을 진행할 수 없습니다."));
    // Counts KE010MS rows with CLOSE_YN 'Y' whose SALE_DATE lies from the searched date up to the
    // day before the place's business date. Any non-zero count blocks.
    const QString closed = LookupText(
        QStringLiteral(
            "SELECT COUNT(*) FROM KE010MS"
            " WHERE CLOSE_YN = 'Y'"
            " AND SALE_DATE BETWEEN :ATASK_DATE"
            " AND TO_CHAR(TO_DATE((SELECT TASK_DATE FROM DZ010MS WHERE UPJANG_CODE = :AUPJANG_CODE),"
            " 'YYYYMMDD') - 1, 'YYYYMMDD')"),
        {{u"ATASK_DATE", m_date}, {u"AUPJANG_CODE", m_upjang}});
    if (closed.toLongLong() > 0)
        return refuse(
            QStringLiteral("입력 영업일자 ~ 현 영업일자 사이에 영업회계마감이 완료된 일자가 존재합니다.\r\r"
                           "먼저 영업회계 마감을 취소하여 주십시요."));
    return true;
}

void TfrmDEI110::rgrGridRowEnter()
{
    TfrmDZI020::rgrGridRowEnter();
    const int r = rgrGrid->row();
    const bool onRow = r >= 0 && r < rgrGrid->rowCount();
    if (!m_adjustable) {
        SetActions(false, false);
        return;
    }
    // An empty list still allows F4, so adjustments made earlier can be transferred even when
    // nothing is left to list.
    if (!onRow) {
        // nothing listed to adjust; earlier adjustments may still wait for their transfer
        SetActions(false, true);
        return;
    }
    // a payment the payment means let the adjustment move (DZM000_MEANS, read as the screen opens)
    const TPaymentMeans *m = FindPaymentMeans(m_means, Cell(u"PAY_CODE", r));
    const bool adjustable = m && m->adjustable;
    SetActions(adjustable, adjustable);
}

void TfrmDEI110::bbtSaveClick()
{
    ShowStatusMessage({});
    FormKit::requireUsable(bbtSave);
    const int r = rgrGrid->row();
    // Does nothing without a passed close check or a current row.
    if (!m_adjustable || r < 0 || r >= rgrGrid->rowCount())
        return;
    // The dialog gets the five key columns of the selected DC030MS row; a false return leaves the
    // list as it is.
    if (!ShowPaymentAdjustment(Cell(u"UPJANG_CODE", r), Cell(u"RSV_NO", r), Cell(u"MANAGE_NO", r),
                               Cell(u"TASK_DATE", r), Cell(u"SEQ_NO", r)))
        return;
    // Calls the base cancel, not this class's override, so m_adjustable is not cleared before the
    // search that follows. That search reloads the list and runs the close checks again.
    TfrmDZI020::bbtCancelClick();
    bbtSearchClick();
}

// After a cancel both actions are locked until the next search.
void TfrmDEI110::bbtCancelClick()
{
    TfrmDZI020::bbtCancelClick();
    m_adjustable = false;
    SetActions(false, false);
}

// The Add hotkey is enabled together with the transfer (SetActions), so pressing it runs the
// transfer.
void TfrmDEI110::bbtAddClick()
{
    bbtTransProjectKClick();
}

void TfrmDEI110::bbtTransProjectKClick()
{
    ShowStatusMessage({});
    FormKit::requireUsable(bbtTransProjectK);
    // The transfer only runs after a search that passed CheckClose.
    if (!m_adjustable)
        return;
    SaveOptions options;
    options.owner = this;
    // sending a closed date again is this program's: its right, not only a password
    options.passwordProgram = programId();
    options.checkRights = true;
    // On a failed save the progress caption is cleared. The caption is cleared again after RunSave
    // returns, whatever the outcome.
    options.onFailure = [this] { panTask->ShowTaskMessage({}); };
    RunSave(options, [this](const WriteAuthor &author) {
        QStringList dates;
        {
            // The dates are collected inside their own block, so the lookup query is finished
            // before any procedure runs. The range stops before the business date itself. If the
            // searched date is three days before it, three dates are sent; if it is not earlier,
            // none are, and the range is 0.
            LookupQuery q(QString::fromUtf8(kTransferDatesSql));
            q.bind(u"ADATE_FROM", m_date).bind(u"AUPJANG_CODE", m_upjang).open();
            for (; !q.query().eof(); q.query().next())
                dates << q.text(u"CALN_DATE");
        }
        panTask->SetRange(int(dates.size()));
        // the business place entered, the one whose dates these are
        StoredProc proc(&frmZZD000->dbsDB);
        proc.setProcName(QStringLiteral("PR_DEI020_06"));
        // Each date gets its own procedure call under the same author, and one progress step
        // follows each call.
        for (const QString &date : dates) {
            panTask->ShowTaskMessage(FormatDate8(date) + QStringLiteral(" 집계 중.."));
            proc.bind(u"AUPJANG_CODE", m_upjang);
            proc.bind(u"ATASK_DATE", date);
            proc.execChecked(author);
            panTask->Step();
        }
    });
    panTask->ShowTaskMessage({});
}

void TfrmDEI110::rgrGridKeyDown(int &key, Qt::KeyboardModifiers modifiers)
{
    // Enter is consumed (key set to 0) and opens the selected stay, as a double-click does; other
    // keys go to the base handler.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        key = 0;
        rgrGridDblClick();
        return;
    }
    TfrmDZI020::rgrGridKeyDown(key, modifiers);
}

// A stay still in house opens in the registration edit, a departed one in the check-out
// reversal.
void TfrmDEI110::rgrGridDblClick()
{
    const int r = rgrGrid->row();
    if (r < 0 || r >= rgrGrid->rowCount())
        return;
    if (Cell(u"OUT_YN", r) == QLatin1String("N"))
        OpenDAI020With(Cell(u"ROOM_NO", r));
    else
        OpenDCI050With(Cell(u"RSV_NO", r), Cell(u"MANAGE_NO", r));
}

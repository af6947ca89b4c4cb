/*
 * Manages the make-up log. Each grid row is either a maid's make-up record (KIND "G") or a
 * clean-status history row recorded by the board (KIND "H"); one query merges the two and orders
 * them by date, room, kind, maid and sequence. applyRowRules runs after a search, an add, a row
 * entry and a show-all toggle, locking the editors and the copy button on history rows. Delete
 * refuses history rows, CheckFields and CheckData pass them, and SaveChanges drops them before the
 * base save sends the rest to PR_DGI020_01. After an OK, the copy popup leads to a reset and a new
 * search.
 */
#include "DGI020.h"

#include "DGH020.h"
#include "HkStock.h"

#include "app/base/Helpers.h"
#include "app/base/Lookup.h"
#include "app/base/MessageBoxes.h"
#include "app/base/Session.h"
#include "app/forms/CriteriaPanel.h"
#include "common/CodeLookup.h"
#include "common/PlaceCriteria.h"
#include "platform/ClientDataSet.h"
#include "platform/Errors.h"
#include "platform/RealGrid.h"
#include "platform/WControls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHBoxLayout>

namespace {

// Minutes of a hhmm time in SQL.
QString minutesOf(const QString &column)
{
    // Both substrings use the same column. For "0930", this gives 9 * 60 + 30 = 570.
    return QStringLiteral("(CAST(SUBSTR(%1, 1, 2) AS INTEGER) * 60 + CAST(SUBSTR(%1, 3, 2) AS INTEGER))")
        .arg(column);
}

// The make-ups of the period and the board's history beside them, each narrowed by the
// criteria given.
QString logSql()
{
    // Adding 1440 before MOD carries an end past midnight into the next day. A start of 2300
    // (1380) and an end of 0030 (30) give (30 - 1380 + 1440) mod 1440 = 90. Equal times give 0.
    const QString duration =
        QStringLiteral("MOD(%1 - %2 + 1440, 1440)")
            .arg(minutesOf(QStringLiteral("A.END_TIME")), minutesOf(QStringLiteral("A.START_TIME")));
    // Each branch has its own criteria marker, so a criterion narrows the make-ups and the history
    // alike. History rows carry the updating employee in MAID_NO, "0000" times, a zero duration
    // and their clean type in REMARKS. Rows whose clean type is 해당없음 are left out.
    return QStringLiteral(
               "SELECT X.* FROM ("
               " SELECT A.TASK_DATE, FN_DAY_OF_WEEK_TEXT(A.TASK_DATE) AS YOIL, A.MAID_NO, M.MAID_NAME, A.ROOM_NO,"
               "        A.SEQ_NO, R.ROOM_TYPE, FN_GET_CODE_NAME('DA009', R.ROOM_TYPE) AS ROOM_TYPE_NAME,"
               "        A.START_TIME, A.END_TIME, %1 AS DURATION,"
               "        A.ROOM_STAT, FN_GET_CODE_NAME('DA003', A.ROOM_STAT) AS ROOM_STAT_NAME,"
               "        A.REMARKS, 'G' AS KIND"
               "   FROM DG020MS A"
               "   JOIN DZ020MS R ON R.UPJANG_CODE = A.UPJANG_CODE AND R.ROOM_NO = A.ROOM_NO"
               "   JOIN DZ040MS M ON M.UPJANG_CODE = A.UPJANG_CODE AND M.MAID_NO = A.MAID_NO"
               "  WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO\n/*criteria*/\n"
               " UNION ALL"
               " SELECT A.TASK_DATE, FN_DAY_OF_WEEK_TEXT(A.TASK_DATE), A.U_EMP_NO, U.EMP_NAME, A.ROOM_NO,"
               "        A.SEQ_NO, A.ROOM_TYPE, FN_GET_CODE_NAME('DA009', A.ROOM_TYPE),"
               "        '0000', '0000', 0,"
               "        A.ROOM_STAT, FN_GET_CODE_NAME('DA003', A.ROOM_STAT),"
               "        A.CLEAN_TYPE, 'H'"
               "   FROM DZ020MH A"
               "   JOIN ZA010MS U ON U.EMP_NO = A.U_EMP_NO"
               "  WHERE A.UPJANG_CODE = :AUPJANG_CODE AND A.TASK_DATE BETWEEN :ADATE_FROM AND :ADATE_TO"
               "    AND A.CLEAN_TYPE <> '해당없음'\n/*criteria*/\n"
               ") X ORDER BY X.TASK_DATE, X.ROOM_NO, X.KIND, X.MAID_NO, X.SEQ_NO")
        .arg(duration);
}

} // namespace

InputPage TfrmDGI020::page()
{
    // The maid source asks for the place when it is used, so maids follow the place of the last
    // search.
    const auto place = [this] { return SearchedPlace(); };
    return {
        .name = QStringLiteral("frmDGI020"),
        .caption = QStringLiteral("객실정비관리"),
        .sql = logSql(),
        // clang-format off
        .fields = {
            InputField::Date("TASK_DATE", "청소일자", 80)
                .ReadOnly().Required().FooterCount().Bind("medTaskDate").At(0, "청 소 일 자")
                .Into(medTaskDate),
            InputField::Text("YOIL", "요일", 40).Hidden(),
            InputField::Code("MAID_NO", "메이드번호", 60, HkStock::maidSource(place), "MAID_NAME")
                .ReadOnly().Hidden().Required().MaxLength(5).Digits().Bind("edtMaid").At(1, "메이드번호", 55)
                .Into(edtMaid),
            InputField::Text("MAID_NAME", "메이드성명", 70).Bind("wlbMaid"),
            InputField::Text("ROOM_NO", "객실번호", 60)
                .ReadOnly().Required().Center().MaxLength(5).Digits().Bind("edtRoomNo")
                .At(2, "객 실 번 호", 55).Into(edtRoomNo),
            InputField::Text("SEQ_NO", "순번", 40).Hidden(),
            InputField::Text("ROOM_TYPE", "객실유형코드", 40)
                .Hidden().Bind("wlbRoomType").At(3, "객 실 유 형", 30).Into(wlbRoomType),
            InputField::Text("ROOM_TYPE_NAME", "객실유형", 80)
                .Bind("wlbRoomTypeName").At(3, {}, 90).Into(wlbRoomTypeName),
            InputField::Masked("START_TIME", "시작시간", 60, "99:99")
                .Required().Bind("medFromTime").At(4, "정 비 시 간", 50).Suffix("~").Into(medFromTime),
            InputField::Masked("END_TIME", "종료시간", 60, "99:99")
                .Required().Bind("medToTime").At(4, {}, 50).Into(medToTime),
            InputField::Text("DURATION", "경과시간", 60)
                .Right().Integer().Bind("nlbDuration").At(5, "경 과 시 간", 50).Suffix("분")
                .Into(nlbDuration),
            InputField::Code("ROOM_STAT", "객실상태코드", 40, CommonCodeSource(QStringLiteral("DA003")),
                             "ROOM_STAT_NAME")
                .Hidden().Required().Subject("객실상태").MaxLength(1).Upper().Bind("edtRoomStat")
                .At(6, "객 실 상 태", 30).Into(edtRoomStat),
            InputField::Text("ROOM_STAT_NAME", "객실상태", 70).Bind("wlbRoomStat"),
            InputField::Text("REMARKS", "참고사항", 150)
                .MaxLength(50).Bind("edtRemarks").At(7, "참 고 사 항").Into(edtRemarks),
            InputField::Text("KIND", "구분", 20).Hidden(),
        },
        // clang-format on
        .procedure = QStringLiteral("PR_DGI020_01"),
        .flags =
            InputPage::DataPanel | InputPage::EditWhenEmpty | InputPage::ListAfterSave | InputPage::Footer,
        .panelWidth = 300,
        .place = HkStock::placeSource(),
        // clang-format off
        .criteria = {
            Dates(QStringLiteral("* 청 소 일 자"), QStringLiteral("medSDate"), QStringLiteral("ADATE"))
                .Required().Unordered().Subject(QStringLiteral("청소일자")).Into(medSDateFrom, medSDateTo),
            Buildings(QStringLiteral("동      별"))
                .LockedWhenSingle()
                .Where(QStringLiteral("   AND SUBSTR(A.ROOM_NO, 1, 2) = :ADONG"), QStringLiteral("ADONG"))
                .Width(80).NewLine().Into(cboDong),
            Combo(QStringLiteral("층      별"), QStringLiteral("cboFloor"))
                .Follows(QStringLiteral("cboDong"),
                         [this](TwCombo &c, const QString &dong) {
                             // Floors follow the place currently chosen in the criteria and the
                             // building just picked.
                             FillFloorCombo(Criteria()->place(), dong, c);
                         })
                .Where(QStringLiteral("   AND SUBSTR(A.ROOM_NO, 3, 1) = :AFLOOR"),
                       QStringLiteral("AFLOOR"))
                .Width(60),
            CodeCriterion(QStringLiteral("메이드번호"), QStringLiteral("edtSMaid"),
                          HkStock::MaidsOfPlace())
                .Equals(QStringLiteral("A.MAID_NO")).Subject(QStringLiteral("메이드 번호")).MaxLength(5)
                .Width(60).Into(m_searchMaid),
            CodeCriterion(QStringLiteral("객 실 상 태"), QStringLiteral("edtSRoomStat"),
                          CommonCodeSource(QStringLiteral("DA003")))
                .Where(QStringLiteral("   AND A.ROOM_STAT = :AROOM_STAT_CODE"),
                       QStringLiteral("AROOM_STAT_CODE"))
                .Letters().MaxLength(1).Width(60).Into(m_searchRoomStat),
        },
        // clang-format on
    };
}

TfrmDGI020::TfrmDGI020(QWidget *parent) : TfrmDZI020(parent)
{
    Declare(page());

    // Inserting at index 0 puts the copy button ahead of the base form's buttons.
    bbtCopy = FormKit::createButton(panButtons, QStringLiteral("bbtCopy"), QStringLiteral("복사"));
    buttonRow()->insertWidget(0, bbtCopy);
    FormKit::bind(bbtCopy, &QPushButton::clicked, this, &TfrmDGI020::bbtCopyClick);
}

TfrmDGI020::~TfrmDGI020() = default;

void TfrmDGI020::FormCreate()
{
    TfrmDZI020::FormCreate();
    // The search starts at the first day of the business month and ends on the business date. It
    // keeps TaskDate's year and month and replaces the day with 01.
    medSDateFrom->setValue(TaskDate.left(6) + QStringLiteral("01"));
    medSDateTo->setValue(TaskDate);
}

bool TfrmDGI020::isHistoryRow(int row) const
{
    // An index outside the grid counts as a log row, not a history row.
    return row >= 0 && row < rgrGrid->rowCount() && Cell(u"KIND", row) == QLatin1String("H");
}

void TfrmDGI020::edtExit(QWidget *sender)
{
    // Leaving either time field recalculates the duration with ElapsedMinutes, which counts the
    // same way as the query's DURATION.
    if (sender == medFromTime || sender == medToTime)
        nlbDuration->setText(QString::number(ElapsedMinutes(medFromTime->value(), medToTime->value())));
    // An unknown room leaves the room type labels as they were; CheckData refuses such a room when
    // the row is checked.
    if (sender == edtRoomNo && !edtRoomNo->text().trimmed().isEmpty()) {
        const QString type = HkStock::RoomTypeOf(SearchedPlace(), edtRoomNo->text().trimmed());
        if (!type.isEmpty()) {
            wlbRoomType->setText(type);
            wlbRoomTypeName->setText(GetCodeName(QStringLiteral("DA009"), type, false, SearchedPlace()));
        }
    }
    TfrmDZI020::edtExit(sender);
}

void TfrmDGI020::bbtSearchClick()
{
    TfrmDZI020::bbtSearchClick();
    applyRowRules();
}

void TfrmDGI020::bbtAddClick()
{
    TfrmDZI020::bbtAddClick();
    const int r = rgrGrid->row();
    if (r < 0)
        return;
    // A new row is always a log row, dated the business date, which is what lets the rules treat
    // it as editable.
    SetCell(u"TASK_DATE", TaskDate, r);
    SetCell(u"YOIL", GetDayOfWeekText(TaskDate, true), r);
    SetCell(u"KIND", QStringLiteral("G"), r);
    // the maid and the room state searched, when given
    for (const auto &[field, code, name] : {std::tuple{m_searchMaid, u"MAID_NO", u"MAID_NAME"},
                                            std::tuple{m_searchRoomStat, u"ROOM_STAT", u"ROOM_STAT_NAME"}}) {
        // A maid or room status searched for is copied into the new row. An empty criterion leaves
        // that cell blank.
        if (!field->code().isEmpty()) {
            SetCell(code, field->code(), r);
            SetCell(name, field->name(), r);
        }
    }
    // The row-change handler, the row rules and the footers (including the date column's count)
    // then run for the new row.
    rgrGridRowChange();
    applyRowRules();
    rgrGrid->recalcFooters();
}

void TfrmDGI020::bbtDeleteClick()
{
    if (isHistoryRow(rgrGrid->row())) {
        // EAbort ends the delete after the message, so the base delete never sees a history row.
        ShowErrorDialog(
            QStringLiteral("청소상태 변경내역은 객실상태관리에서 기록되며 여기서 삭제할 수 없습니다."));
        throw EAbort();
    }
    TfrmDZI020::bbtDeleteClick();
}

void TfrmDGI020::rgrGridRowEnter()
{
    TfrmDZI020::rgrGridRowEnter();
    applyRowRules();
}

// The board's history rows are shown, never edited, checked, copied or sent to the log's
// procedure.
void TfrmDGI020::applyRowRules()
{
    // This is called whenever the current row may have changed, so the panel editors always follow
    // that row's kind.
    const bool history = isHistoryRow(rgrGrid->row());
    for (QWidget *w :
         {static_cast<QWidget *>(medFromTime), static_cast<QWidget *>(medToTime),
          static_cast<QWidget *>(edtRoomStat), static_cast<QWidget *>(CodeOf(edtRoomStat)->button()),
          static_cast<QWidget *>(edtRemarks)})
        w->setEnabled(!history);
    // Copy works only on a saved log row, one whose status ranks below Inserted, and only while
    // show-all is off. An empty grid or no current row disables it.
    bbtCopy->setEnabled(!history && !ckbShowAll->isChecked() && rgrGrid->rowCount() > 0 &&
                        rgrGrid->row() >= 0 && rgrGrid->rowStatus(rgrGrid->row()) < RowStatus::Inserted);
    ShowStatusMessage(history ? QStringLiteral("객실상태관리에서 기록된 청소내역입니다.") : QString());
}

void TfrmDGI020::ckbShowAllClick()
{
    TfrmDZI020::ckbShowAllClick();
    applyRowRules();
}

bool TfrmDGI020::CheckFields()
{
    // History rows skip the field checks; log rows go through the base checks.
    return isHistoryRow(rgrGrid->row()) || TfrmDZI020::CheckFields();
}

bool TfrmDGI020::CheckData()
{
    const int r = rgrGrid->row();
    // Like CheckFields, this checks only the current row and lets history rows through.
    if (rgrGrid->rowCount() == 0 || r < 0 || r >= rgrGrid->rowCount() || isHistoryRow(r))
        return true;
    // The room has to exist in the searched place, which is judged by whether it has a room type.
    if (HkStock::RoomTypeOf(SearchedPlace(), Cell(u"ROOM_NO", r).trimmed()).isEmpty())
        return RefuseField(edtRoomNo, QStringLiteral("객실번호이(가) 잘못 입력되었습니다."));
    for (auto [name, field, caption] : {std::tuple{u"START_TIME", medFromTime, QStringLiteral("시작시간")},
                                        std::tuple{u"END_TIME", medToTime, QStringLiteral("종료시간")}}) {
        const QString time = Cell(name, r).trimmed();
        // Each time has to be exactly four characters and pass IsValidTime4. A partly typed time
        // such as "93" is refused, and the focus goes to its editor.
        if (time.size() != 4 || !IsValidTime4(time))
            return RefuseField(field, caption + QStringLiteral("이(가) 잘못 입력되었습니다."));
    }
    return true;
}

void TfrmDGI020::SaveChanges()
{
    // the board's history is not the log's to write
    const int kind = ChangeGrid->fieldIndex(QStringLiteral("KIND"));
    // The loop walks backwards so that removing a row does not shift the rows still to be visited.
    // If there is no KIND column, nothing is removed.
    for (int r = ChangeGrid->recordCount() - 1; r >= 0; --r)
        if (kind >= 0 && ChangeGrid->value(r, kind) == QLatin1String("H"))
            ChangeGrid->removeRow(r);
    TfrmDZI020::SaveChanges();
}

void TfrmDGI020::bbtCancelClick()
{
    TfrmDZI020::bbtCancelClick();
    TwCombo *dong = cboDong;
    // The building combo is enabled only when it holds more than two entries.
    dong->setEnabled(dong->count() > 2);
    // A cancel also clears the maid and room status criteria, so a later add no longer pre-fills
    // them.
    m_searchMaid->clear();
    m_searchRoomStat->clear();
}

void TfrmDGI020::bbtCopyClick()
{
    FormKit::requireUsable(bbtCopy);
    const int r = rgrGrid->row();
    // With no current row, or on a history row, the copy does nothing.
    if (r < 0 || isHistoryRow(r))
        return;
    if (!OpenMaintenanceCopy(Cell(u"TASK_DATE", r), SearchedPlace(), Cell(u"MAID_NO", r), Cell(u"ROOM_NO", r),
                             Cell(u"SEQ_NO", r)))
        return;
    // Only an OK, which comes after the popup has saved, leads to a reset and a new search so that
    // the copies appear.
    bbtCancelClick();
    bbtSearchClick();
}
